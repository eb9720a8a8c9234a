// The About box run modally from the program's own resources, driven from
// inside its message loop.
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tkr_version.h"
#include "ui/about_dialog.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

// Differs from IDOK (1), IDCANCEL (2) and the -1 of a dialog that could not be created, so a
// timeout is not mistaken for a real result.
constexpr INT_PTR kStillOpen = -2;
// At 20 ms a tick this is about five seconds.
constexpr int kGiveUpAfterTicks = 250;

// Records the address instead of starting a browser; can then close the box
// the way Escape does, so a test learns the box was still open.
class TestAboutDlg : public CAboutDlg {
 public:
  using CAboutDlg::CAboutDlg;
  std::vector<std::wstring> opened;
  bool cancelAfterOpening = false;

 protected:
  void OpenAddress(const std::wstring& address) override {
    opened.push_back(address);
    // Posted, not sent, so the link's handler returns before the box closes. If following the link
    // had already ended the box with another code, DoModal would return that code instead of
    // IDCANCEL.
    if (cancelAfterOpening) ::PostMessageW(m_hWnd, WM_COMMAND, IDCANCEL, 0);
  }
};

// Runs `step` inside the dialog's modal loop once the box is up, then waits for
// it to close; ends it with kStillOpen if it does not, so a fault cannot hang.
class WhileOpen {
 public:
  // Must be constructed before DoModal, which blocks until the box closes. The timer belongs to
  // the thread, not to a window, so the modal loop itself dispatches its ticks.
  WhileOpen(TestAboutDlg& dialog, std::function<void(HWND)> step) : m_dialog(dialog), m_step(std::move(step)) {
    // A timer callback gets no pointer to its owner, hence the static one; only one WhileOpen can
    // be active at a time.
    s_current = this;
    m_timer = ::SetTimer(nullptr, 0, 20, Tick);
  }
  // Declared after the dialog in each test, so it is destroyed first and no tick can reach a
  // dialog that is gone.
  ~WhileOpen() {
    ::KillTimer(nullptr, m_timer);
    s_current = nullptr;
  }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    WhileOpen* self = s_current;
    if (self == nullptr) return;
    HWND box = self->m_dialog.GetSafeHwnd();
    if (box != nullptr && ::IsWindowVisible(box) && self->m_step) {
      // The step is taken out and cleared before it runs. If it pumps messages, a nested tick
      // finds no step and cannot run it twice; the explicit nullptr is needed because a moved-from
      // function has no defined content.
      auto step = std::move(self->m_step);
      self->m_step = nullptr;
      step(box);
    } else if (++self->m_ticks > kGiveUpAfterTicks) {
      // Ticks count both while the box is not yet visible and after the step has run, so a box
      // that does not close is ended either way.
      self->m_dialog.EndDialog(kStillOpen);
    }
  }

  static inline WhileOpen* s_current = nullptr;
  TestAboutDlg& m_dialog;
  std::function<void(HWND)> m_step;
  UINT_PTR m_timer = 0;
  int m_ticks = 0;
};

std::wstring WindowText(HWND window) {
  wchar_t text[256] = {};
  ::GetWindowTextW(window, text, 256);
  return text;
}

// Returns the first direct child of that class, in z-order, with all the style bits set. SS_CENTER
// is 1 and SS_BITMAP is 0xE, whose lowest bit is clear, so a search for the centred text passes
// over the logo.
HWND FindChild(HWND parent, const wchar_t* windowClass, DWORD styleBits = 0) {
  for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[64] = {};
    ::GetClassNameW(child, name, 64);
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(child, GWL_STYLE));
    if (::lstrcmpiW(name, windowClass) == 0 && (style & styleBits) == styleBits) return child;
  }
  return nullptr;
}

std::wstring LinkAddress(HWND link) {
  // Zeroed first, so a failed query yields an empty address and not leftover memory.
  LITEM item{};
  item.mask = LIF_ITEMINDEX | LIF_URL;
  item.iLink = 0;
  ::SendMessageW(link, LM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
  return item.szUrl;
}

// Posted so that the keys pass through the modal loop, where the dialog turns Enter and Escape
// into commands; a sent message would bypass that. The 1 is the repeat count, and the top two bits
// of 0xC0000001 mark a key that was down and is now released.
void PostKey(HWND target, WPARAM key) {
  ::PostMessageW(target, WM_KEYDOWN, key, 1);
  ::PostMessageW(target, WM_KEYUP, key, 0xC0000001);
}

// The bitmap's pixels as 0x00RRGGBB, top row first; empty if it cannot be read.
std::vector<std::uint32_t> PixelsOf(HBITMAP bitmap, int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height asks for the top row first; a positive one would deliver the picture upside
  // down.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  // With 32 bits a pixel the rows need no padding, so width times height elements hold the whole
  // picture.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = ::GetDC(nullptr);
  const int rows = ::GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
  if (rows != height) pixels.clear();
  return pixels;
}

TEST(AboutDialog, ShowsNameVersionLogoAndLink) {
  TestAboutDlg dialog;
  std::wstring caption, version, okText, linkAddress;
  BITMAP logo{};
  std::vector<std::uint32_t> logoPixels;
  // Everything is copied while the box is up, because its windows no longer exist once DoModal
  // returns. The expectations wait until after the loop has ended.
  WhileOpen run(dialog, [&](HWND box) {
    caption = WindowText(box);
    version = WindowText(FindChild(box, L"Static", SS_CENTER));
    okText = WindowText(::GetDlgItem(box, IDOK));
    linkAddress = LinkAddress(::GetDlgItem(box, IDC_ABOUT_LINK));
    const auto bitmap = reinterpret_cast<HBITMAP>(
        ::SendMessageW(FindChild(box, L"Static", SS_BITMAP), STM_GETIMAGE, IMAGE_BITMAP, 0));
    ::GetObjectW(bitmap, sizeof logo, &logo);
    logoPixels = PixelsOf(bitmap, logo.bmWidth, logo.bmHeight);
    dialog.EndDialog(IDOK);
  });
  ASSERT_EQ(IDOK, dialog.DoModal());

  EXPECT_EQ(L"Info", caption);
  EXPECT_EQ(L"TKR20 Konfigurator, Version " TKR_WIDE(TKR_VERSION_SHORT), version);
  EXPECT_EQ(L"OK", okText);
  // Searching backwards from position 0 can match only at the start, so this asks for the https
  // prefix.
  EXPECT_EQ(0u, linkAddress.rfind(L"https://", 0)) << "link address: " << testing::PrintToString(linkAddress);
  EXPECT_EQ(260, logo.bmWidth);
  EXPECT_EQ(80, logo.bmHeight);
  // The banner as drawn: white, a teal foot, the drawing's many shades.
  ASSERT_EQ(260u * 80u, logoPixels.size());
  // The top byte of a 32-bit pixel carries no colour and is masked off before comparing.
  EXPECT_EQ(0xFFFFFFu, logoPixels.front() & 0xFFFFFFu) << "top left";
  EXPECT_EQ(0x008985u, logoPixels.back() & 0xFFFFFFu) << "bottom right";
  std::set<std::uint32_t> shades;
  for (std::uint32_t pixel : logoPixels) shades.insert(pixel & 0xFFFFFFu);
  // A logo reduced to a 16-colour palette would pass the corner checks but fail here.
  EXPECT_GT(shades.size(), 16u) << "colours in the logo";
}

TEST(AboutDialog, EveryWayOfClosingEndsIt) {
  struct Case {
    const char* name;
    std::function<void(HWND)> close;
    INT_PTR expected;
  };
  // The ticks run on the dialog's own thread, so GetFocus sees the control that the box itself
  // focused.
  const Case cases[] = {
      {"Enter, with the focus where the box puts it", [](HWND) { PostKey(::GetFocus(), VK_RETURN); }, IDOK},
      {"Escape", [](HWND) { PostKey(::GetFocus(), VK_ESCAPE); }, IDCANCEL},
      {"close box", [](HWND box) { ::PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
      {"OK button", [](HWND box) { ::PostMessageW(::GetDlgItem(box, IDOK), BM_CLICK, 0, 0); }, IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestAboutDlg dialog;
    // The step only posts its input; the box closes when the loop handles it, and the returned
    // code tells which way was taken. Input without effect ends in kStillOpen.
    WhileOpen run(dialog, c.close);
    EXPECT_EQ(c.expected, dialog.DoModal());
    EXPECT_TRUE(dialog.opened.empty()) << "the link was followed";
  }
}

TEST(AboutDialog, LinkOpensItsAddressOnClickAndOnEnter) {
  struct Case {
    const char* name;
    void (*activate)(HWND link);
  };
  const Case cases[] = {
      {"click",
       [](HWND link) {
         RECT rc;
         ::GetClientRect(link, &rc);
         // Four pixels in from the left at half height, so the click lands on the link text only
         // if that starts near the control's left edge.
         const LPARAM at = MAKELPARAM(4, rc.bottom / 2);
         ::PostMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, at);
         ::PostMessageW(link, WM_LBUTTONUP, 0, at);
       }},
      {"Enter on the focused link",
       [](HWND link) {
         ::SetFocus(link);
         // The focus has to move first; with the focus where the box puts it, Enter closes the box
         // with IDOK.
         PostKey(link, VK_RETURN);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestAboutDlg dialog;
    dialog.cancelAfterOpening = true;
    std::wstring expected;
    WhileOpen run(dialog, [&](HWND box) {
      HWND link = ::GetDlgItem(box, IDC_ABOUT_LINK);
      // Read before the link is activated, so the address handed to OpenAddress is compared with
      // what the control itself holds.
      expected = LinkAddress(link);
      c.activate(link);
    });
    // IDCANCEL comes from the message that OpenAddress posts. A link that does nothing runs into
    // the timeout and gives kStillOpen.
    EXPECT_EQ(IDCANCEL, dialog.DoModal()) << "following the link must leave the box open";
    // Must stop the test on failure, since front() on an empty list is undefined; it also catches
    // a link that is followed twice.
    ASSERT_EQ(1u, dialog.opened.size());
    EXPECT_EQ(expected, dialog.opened.front());
  }
}

}  // namespace
}  // namespace tkr::test
