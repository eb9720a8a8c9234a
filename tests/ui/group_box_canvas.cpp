/*
 * Shows controls on a window with a known background colour and lets tests check what they
 * painted. A Canvas owns the window and its brush; AddControl puts children on it, Repaint brings
 * the screen up to date, and Capture copies a control with its surroundings into a Pixels object.
 * Capture does not repaint, so call Repaint after adding or changing a control. Pixels is a copy
 * in the control's client coordinates and stays valid after the canvas is gone.
 */
#include "tests/ui/group_box_canvas.h"

#include <cstdio>

#include "platform/window.h"

namespace tkr::test {

namespace {

constexpr wchar_t kCanvasClass[] = L"TkrTestCanvas";

// Reflects control-colour requests to the control first, as our dialogs do.
LRESULT CALLBACK CanvasProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_CTLCOLORBTN || message == WM_CTLCOLORSTATIC) {
    // A zero result means the control did not choose a brush, and the default colours apply.
    const LRESULT brush = ::SendMessageW(reinterpret_cast<HWND>(l), win::ReflectedMessage(message), w, l);
    if (brush != 0) return brush;
  }
  return ::DefWindowProcW(hwnd, message, w, l);
}

// A COLORREF keeps red in the low byte, so pure red prints as 0x0000FF.
std::string Hex(COLORREF colour) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%06lX", static_cast<unsigned long>(colour));
  return text;
}

}  // namespace

// Rows are stored top to bottom. With left and top at -2 and width 10, (0, 0) is at index 2 * 10 +
// 2 = 22. Outside the capture the result is CLR_INVALID, which no captured pixel equals.
COLORREF Pixels::At(int x, int y) const {
  return Contains(x, y) ? m_data[static_cast<size_t>((y - m_top) * m_width + (x - m_left))] : CLR_INVALID;
}

bool Pixels::Contains(int x, int y) const {
  return x >= m_left && x < m_left + m_width && y >= m_top && y < m_top + m_height;
}

// Right and bottom are exclusive, as usual for a RECT; parts outside the capture do not match a
// real colour.
int Pixels::Count(const RECT& area, COLORREF colour) const {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += At(x, y) == colour ? 1 : 0;
  }
  return count;
}

void Pixels::Save(const std::wstring& path) const {
  // Bitmap rows are padded to a multiple of four bytes: width 5 needs 15 and takes 16.
  const int stride = (m_width * 3 + 3) & ~3;
  BITMAPINFOHEADER info{sizeof info, m_width, m_height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  info.biSizeImage = static_cast<DWORD>(stride * m_height);
  BITMAPFILEHEADER file{0x4D42, 0, 0, 0, sizeof file + sizeof info};
  file.bfSize = file.bfOffBits + info.biSizeImage;
  std::vector<BYTE> rows(info.biSizeImage);
  for (int row = 0; row < m_height; ++row) {
    // A positive height means bottom-up rows, so the top row goes last in the file.
    BYTE* out = &rows[static_cast<size_t>((m_height - 1 - row) * stride)];
    for (int col = 0; col < m_width; ++col) {
      const COLORREF c = m_data[static_cast<size_t>(row * m_width + col)];
      out[col * 3] = GetBValue(c);
      out[col * 3 + 1] = GetGValue(c);
      out[col * 3 + 2] = GetRValue(c);
    }
  }
  FILE* f = _wfopen(path.c_str(), L"wb");
  if (f == nullptr) return;
  std::fwrite(&file, sizeof file, 1, f);
  std::fwrite(&info, sizeof info, 1, f);
  std::fwrite(rows.data(), 1, rows.size(), f);
  std::fclose(f);
}

testing::AssertionResult PixelIs(const Pixels& pixels, int x, int y, COLORREF expected) {
  const COLORREF actual = pixels.At(x, y);
  if (actual == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "pixel (" << x << ", " << y << "): expected " << Hex(expected)
                                     << ", actual " << Hex(actual);
}

Canvas::Canvas(COLORREF background) : m_background(::CreateSolidBrush(background)) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = CanvasProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = kCanvasClass;
  ::RegisterClassW(&wc);  // a second registration fails harmlessly
  // The class outlives a canvas, so a later one finds it already registered. The brush is
  // therefore set on the class after creation, and the Repaint below replaces what was drawn
  // before that.
  m_hwnd = ::CreateWindowExW(0, kCanvasClass, L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                             nullptr, wc.hInstance, nullptr);
  ::SetClassLongPtrW(m_hwnd, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(m_background));
  ::SetForegroundWindow(m_hwnd);
  Repaint();
}

// The window goes before the brush it paints with.
Canvas::~Canvas() {
  ::DestroyWindow(m_hwnd);
  ::DeleteObject(m_background);
  PumpMessages();
}

HWND Canvas::AddControl(const wchar_t* windowClass, const wchar_t* text, DWORD style, DWORD exStyle,
                        const RECT& place, int id) {
  // The size comes from the edges: left 10 and right 110 give width 100. For a child window the
  // menu parameter carries the control id.
  return ::CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left,
                           place.top, place.right - place.left, place.bottom - place.top, m_hwnd,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr),
                           nullptr);
}

void Canvas::Repaint() const {
  ::RedrawWindow(m_hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // Handlers may invalidate again while messages run; the second RedrawWindow paints that before a
  // capture.
  PumpMessages();
  ::RedrawWindow(m_hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  ::GdiFlush();
}

Pixels Canvas::Capture(HWND control, int margin) const {
  RECT client;
  ::GetClientRect(control, &client);
  POINT origin{0, 0};
  ::MapWindowPoints(control, m_hwnd, &origin, 1);
  // Client size plus the margin on both sides: 100 wide with margin 4 gives 108, covering x from
  // -4 to 103.
  const int width = client.right + 2 * margin;
  const int height = client.bottom + 2 * margin;

  BITMAPINFO info{};
  // The negative height makes the rows top-down, the order Pixels::At expects; 32-bit pixels need
  // no row padding.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC memory = ::CreateCompatibleDC(nullptr);
  HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // Kept so the bitmap can be deselected before it is deleted.
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  HDC window = ::GetDC(m_hwnd);
  ::BitBlt(memory, 0, 0, width, height, window, origin.x - margin, origin.y - margin, SRCCOPY);
  ::ReleaseDC(m_hwnd, window);
  ::GdiFlush();

  std::vector<COLORREF> data(static_cast<size_t>(width * height));
  const auto* source = static_cast<const DWORD*>(bits);
  for (size_t i = 0; i < data.size(); ++i) {
    const DWORD bgra = source[i];
    // The bitmap has blue in the low byte and COLORREF has red there: 0x00FF8000 becomes
    // 0x000080FF.
    data[i] = RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
  }
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  return Pixels(-margin, -margin, width, height, std::move(data));
}

void PumpMessages() {
  MSG msg;
  // Bounded: a paint that keeps invalidating must not hang the test.
  for (int i = 0; i < 10000 && ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

}  // namespace tkr::test
