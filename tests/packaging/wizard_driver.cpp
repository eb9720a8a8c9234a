// Walks the setup wizard as a user would (Next, Install, Finish), takes a
// picture of each page and says what it shows: the page's texts, and how much
// of its picture is the project's teal. Windows console tool, run under Wine:
//
//   tkr_wizard_driver <setup.exe> <install folder> <picture folder> run|norun
//
// Writes <picture folder>\<n>-<page>.bmp. On the last page it leaves the
// offer to start the program ticked (run) or unticks it (norun), presses
// Finish, and says whether the program's window came up ("started: <title>"),
// then closes that window.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "tests/support/utf8.h"

namespace {

using tkr::test::Utf8;

// The ids NSIS gives the outer window's and its pages' controls.
constexpr int kNextButton = 1;
constexpr int kHeaderPicture = 1046;
constexpr int kFolderEdit = 1019;
constexpr int kProgressBar = 1004;

// The program's window title; the setup's own window carries more words.
constexpr wchar_t kProgramTitle[] = L"TKR20 Konfigurator";

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "wizard driver: %s\n", what.c_str());
  std::exit(1);
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Line breaks as " / ", so that one page's text stays on one output line.
std::string OneLine(const std::wstring& text) {
  std::wstring line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r') continue;
    line += text[i] == L'\n' ? std::wstring(L" / ") : std::wstring(1, text[i]);
  }
  return Utf8(line);
}

// Polls `found` every 10 ms for up to a minute.
template <typename Probe>
auto WaitFor(Probe found, const char* what) {
  for (int attempt = 0; attempt < 6000; ++attempt) {
    if (auto result = found()) return result;
    ::Sleep(10);
  }
  Fail(std::string("timed out waiting for ") + what);
}

struct TopSearch {
  DWORD process;
  const wchar_t* title;  // null: any dialog of `process`
  HWND found;
};

BOOL CALLBACK FindTop(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<TopSearch*>(parameter);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  if (!::IsWindowVisible(window) || ClassOf(window) != L"#32770") return TRUE;
  const bool match = search->title == nullptr ? process == search->process
                                              : process != search->process && TextOf(window) == search->title;
  if (!match) return TRUE;
  search->found = window;
  return FALSE;
}

HWND FindTopWindow(DWORD process, const wchar_t* title) {
  TopSearch search{process, title, nullptr};
  ::EnumWindows(FindTop, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

bool IsPicture(HWND control) {
  return ClassOf(control) == L"Static" && (::GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP;
}

bool IsCheckBox(HWND control) {
  const LONG type = ::GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
  return ClassOf(control) == L"Button" && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX);
}

HWND FirstChild(HWND parent, bool (*is)(HWND)) {
  for (HWND child : ChildrenOf(parent)) {
    if (is(child)) return child;
  }
  return nullptr;
}

RECT AreaOf(HWND window) {
  RECT area{};
  if (!::GetWindowRect(window, &area)) Fail("a window went away while its picture was taken");
  return area;
}

// What the screen shows inside `area`, as rows of 0x00RRGGBB from the top.
struct Picture {
  RECT area{};
  std::vector<DWORD> pixels;
  int Width() const { return area.right - area.left; }
  int Height() const { return area.bottom - area.top; }
  DWORD At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(Width()) + x]; }
};

Picture Capture(RECT area) {
  Picture picture{area, {}};
  picture.pixels.resize(static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height()));
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.Width(), -picture.Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, picture.Width(), picture.Height(), screen, area.left, area.top, SRCCOPY);
  ::GdiFlush();
  std::memcpy(picture.pixels.data(), bits, picture.pixels.size() * sizeof(DWORD));
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return picture;
}

// A 24-bit BMP file of `picture`.
void Save(const Picture& picture, const std::wstring& path) {
  const int stride = (picture.Width() * 3 + 3) & ~3;
  std::vector<unsigned char> rows(static_cast<size_t>(stride) * static_cast<size_t>(picture.Height()));
  for (int y = 0; y < picture.Height(); ++y) {
    unsigned char* row = rows.data() + static_cast<size_t>(picture.Height() - 1 - y) * static_cast<size_t>(stride);
    for (int x = 0; x < picture.Width(); ++x) {
      const DWORD pixel = picture.At(x, y);
      row[3 * x] = static_cast<unsigned char>(pixel);
      row[3 * x + 1] = static_cast<unsigned char>(pixel >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(pixel >> 16);
    }
  }
  BITMAPINFOHEADER header{sizeof(header), picture.Width(), picture.Height(), 1, 24, BI_RGB,
                          static_cast<DWORD>(rows.size()), 2835, 2835, 0, 0};
  BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(file) + sizeof(header) + rows.size()), 0, 0,
                        static_cast<DWORD>(sizeof(file) + sizeof(header))};
  FILE* out = _wfopen(path.c_str(), L"wb");
  if (out == nullptr) Fail("cannot write " + Utf8(path));
  std::fwrite(&file, sizeof(file), 1, out);
  std::fwrite(&header, sizeof(header), 1, out);
  std::fwrite(rows.data(), 1, rows.size(), out);
  std::fclose(out);
}

// Percent of the pixels inside `control` that are the project's teal,
// RGB(0, 137, 133), give or take what a stretched picture blends; 0 for no
// control.
int TealShare(const Picture& window, HWND control) {
  if (control == nullptr) return 0;
  RECT area = AreaOf(control);
  ::IntersectRect(&area, &area, &window.area);
  int teal = 0, all = 0;
  for (int y = area.top - window.area.top; y < area.bottom - window.area.top; ++y) {
    for (int x = area.left - window.area.left; x < area.right - window.area.left; ++x) {
      const DWORD pixel = window.At(x, y);
      const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
      teal += (r < 12 && g > 125 && g < 150 && b > 121 && b < 146) ? 1 : 0;
      ++all;
    }
  }
  return all == 0 ? 0 : 100 * teal / all;
}

void PrintPicture(const char* what, const Picture& window, HWND control) {
  if (control == nullptr) {
    std::printf("%s: none\n", what);
    return;
  }
  const RECT area = AreaOf(control);
  std::printf("%s: %ldx%ld, teal %d%%\n", what, area.right - area.left, area.bottom - area.top,
              TealShare(window, control));
}

// Whether a label's text needs more room than the label has, as the label
// would break it into lines in the wizard's text font, "MS Shell Dlg" at 8
// points. (That font is named here because a font of the setup's process
// cannot be selected into this one's device context.) Titles, which are
// larger, are measured too small and so never said to be cut off wrongly.
bool CutOff(HWND label, const std::wstring& text) {
  RECT room{};
  ::GetClientRect(label, &room);
  RECT needed{0, 0, room.right, 0};
  UINT flags = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS;
  if ((::GetWindowLongW(label, GWL_STYLE) & SS_NOPREFIX) != 0) flags |= DT_NOPREFIX;
  HDC dc = ::GetDC(label);
  HFONT font = ::CreateFontW(-::MulDiv(8, ::GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Shell Dlg");
  HGDIOBJ old = ::SelectObject(dc, font);
  ::DrawTextW(dc, text.c_str(), -1, &needed, flags);
  ::SelectObject(dc, old);
  ::DeleteObject(font);
  ::ReleaseDC(label, dc);
  return needed.bottom > room.bottom || needed.right > room.right;
}

// The texts of a page's labels and boxes, one line each, and every label
// that cannot show all of its text.
void PrintTexts(HWND page) {
  for (HWND child : ChildrenOf(page)) {
    const std::wstring text = TextOf(child);
    if (!::IsWindowVisible(child) || text.empty()) continue;
    std::printf("text %s: %s\n", Utf8(ClassOf(child)).c_str(), OneLine(text).c_str());
    if (ClassOf(child) == L"Static" && CutOff(child, text)) std::printf("cut off: %s\n", OneLine(text).c_str());
  }
}

// Every other control of the page that lies over `control`.
void PrintOverlaps(HWND page, HWND control) {
  const RECT area = AreaOf(control);
  for (HWND child : ChildrenOf(page)) {
    RECT common;
    const RECT other = AreaOf(child);
    if (child != control && ::IsWindowVisible(child) && ::IntersectRect(&common, &area, &other)) {
      std::printf("overlaps: %s\n", OneLine(TextOf(child)).c_str());
    }
  }
}

// The page NSIS shows in the outer window: an inner dialog, new for each page.
HWND CurrentPage(HWND wizard) {
  for (HWND child : ChildrenOf(wizard)) {
    if (ClassOf(child) == L"#32770" && ::IsWindowVisible(child)) return child;
  }
  return nullptr;
}

HWND NextPage(HWND wizard, HWND previous) {
  return WaitFor(
      [&]() -> HWND {
        HWND page = CurrentPage(wizard);
        return page != previous ? page : nullptr;
      },
      "the next page");
}

enum class Page { kWelcome, kFolder, kProgress, kFinish };
constexpr const char* kPageNames[] = {"welcome", "folder", "progress", "finish"};

// The welcome and the finish page look alike (a picture beside texts); the
// finish page is the one after the files went in.
Page KindOf(HWND page, bool installed) {
  if (::GetDlgItem(page, kFolderEdit) != nullptr) return Page::kFolder;
  if (::GetDlgItem(page, kProgressBar) != nullptr) return Page::kProgress;
  if (FirstChild(page, IsPicture) != nullptr) return installed ? Page::kFinish : Page::kWelcome;
  Fail("a page of an unknown kind");
}

// Saves the page's picture and says what it holds. The progress page moves on
// by itself once the files are in, so it gets no fixed time to settle.
void Describe(HWND wizard, HWND page, int number, Page kind, const std::wstring& folder) {
  ::RedrawWindow(wizard, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  if (kind != Page::kProgress) ::Sleep(300);
  HWND header = ::GetDlgItem(wizard, kHeaderPicture);
  if (header != nullptr && !::IsWindowVisible(header)) header = nullptr;
  HWND side = FirstChild(page, IsPicture);
  // Up to two seconds for the page's picture to paint and settle: while the
  // progress page is busy, or the machine is, a picture may be caught half
  // drawn, so it counts once two captures in a row agree.
  HWND shown = side != nullptr ? side : header;
  Picture picture = Capture(AreaOf(wizard));
  int share = TealShare(picture, shown);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Painted again each time: a window of an earlier test that went away
    // may have left part of the page unpainted.
    ::RedrawWindow(wizard, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ::Sleep(20);
    picture = Capture(AreaOf(wizard));
    const int now = TealShare(picture, shown);
    if (now != 0 && now == share) break;
    share = now;
  }
  const char* kindName = kPageNames[static_cast<int>(kind)];
  const std::string name = std::to_string(number) + "-" + kindName + ".bmp";
  Save(picture, folder + L"\\" + std::wstring(name.begin(), name.end()));
  std::printf("page %s\n", kindName);
  std::printf("title: %s\n", Utf8(TextOf(wizard)).c_str());
  PrintPicture("side picture", picture, side);
  PrintPicture("header picture", picture, header);
  PrintTexts(page);
}

// Says what the finish page's offer to start the program reads and whether it
// is ticked; unticks it unless the program is to `run`.
void Offer(HWND page, bool run) {
  HWND offer = FirstChild(page, IsCheckBox);
  if (offer == nullptr) {
    std::printf("offer: none\n");
    return;
  }
  std::printf("offer: %s, %s\n", OneLine(TextOf(offer)).c_str(),
              ::SendMessageW(offer, BM_GETCHECK, 0, 0) == BST_CHECKED ? "ticked" : "not ticked");
  PrintOverlaps(page, offer);
  if (!run) ::SendMessageW(offer, BM_SETCHECK, BST_UNCHECKED, 0);
}

void PressNext(HWND wizard) {
  HWND next = ::GetDlgItem(wizard, kNextButton);
  WaitFor([&] { return ::IsWindowEnabled(next) != FALSE; }, "the Next button");
  ::PostMessageW(wizard, WM_COMMAND, MAKEWPARAM(kNextButton, BN_CLICKED), reinterpret_cast<LPARAM>(next));
}

// After Finish: the program's window, if it comes up within a few seconds;
// closed again, as its close box would.
void ReportStartedProgram(DWORD setupProcess) {
  HWND program = nullptr;
  for (int attempt = 0; attempt < 800 && program == nullptr; ++attempt) {
    program = FindTopWindow(setupProcess, kProgramTitle);
    ::Sleep(10);
  }
  if (program == nullptr) {
    std::printf("started: nothing\n");
    return;
  }
  std::printf("started: %s\n", Utf8(TextOf(program)).c_str());
  DWORD id = 0;
  ::GetWindowThreadProcessId(program, &id);
  HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, id);
  ::PostMessageW(program, WM_SYSCOMMAND, SC_CLOSE, 0);
  if (process != nullptr) {
    if (::WaitForSingleObject(process, 30000) != WAIT_OBJECT_0) Fail("the started program did not close");
    ::CloseHandle(process);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) Fail("usage: tkr_wizard_driver <setup.exe> <install folder> <picture folder> run|norun");
  const std::wstring setup = argv[1], target = argv[2], pictures = argv[3];
  const bool run = std::wcscmp(argv[4], L"run") == 0;

  std::wstring commandLine = L"\"" + setup + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION setupProcess{};
  if (!::CreateProcessW(setup.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &setupProcess)) {
    Fail("cannot start " + Utf8(setup));
  }
  HWND wizard = WaitFor([&] { return FindTopWindow(setupProcess.dwProcessId, nullptr); }, "the setup's window");
  // The pages are read off the screen, so nothing of another program may lie
  // over them.
  ::SetWindowPos(wizard, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  HWND page = nullptr;
  bool installed = false;
  for (int number = 1;; ++number) {
    page = NextPage(wizard, page);
    const Page kind = KindOf(page, installed);
    if (kind == Page::kFolder) ::SetWindowTextW(::GetDlgItem(page, kFolderEdit), target.c_str());
    installed = installed || kind == Page::kProgress;
    Describe(wizard, page, number, kind, pictures);
    if (kind == Page::kFinish) {
      Offer(page, run);
      PressNext(wizard);
      break;
    }
    // The progress page moves on by itself.
    if (kind != Page::kProgress) PressNext(wizard);
  }
  if (::WaitForSingleObject(setupProcess.hProcess, 60000) != WAIT_OBJECT_0) Fail("the setup did not end");
  ReportStartedProgram(setupProcess.dwProcessId);
  std::fflush(stdout);
  return 0;
}
