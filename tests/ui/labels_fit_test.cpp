// Every caption of the main dialog, the About box and the commissioning
// window is whole: each label, push button, radio button, group-box caption
// and link, in German and in English, measured with the control's own font
// against the room its control leaves for text. The test executable runs once per display scaling; the ctest
// entry sets Wine's LogPixels first and names the DPI in TKR_TEST_DPI.
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/simulator.h"
#include "tests/support/utf8.h"
#include "tests/ui/dialog_harness.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/about_dialog.h"
#include "ui/commissioning/commissioning_dialog.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

using enum KeySide;

using test::Utf8;

int ExpectedDpi() {
  const char* value = std::getenv("TKR_TEST_DPI");
  return value != nullptr ? std::atoi(value) : 0;
}

int ScreenDpi() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
  ::ReleaseDC(nullptr, screen);
  return dpi;
}

int Scaled(int pixelsAt96) { return ::MulDiv(pixelsAt96, ScreenDpi(), 96); }

enum class Kind { Other, Label, PushButton, CheckOrRadio, GroupBox, Link };

Kind KindOf(HWND control) {
  wchar_t name[32] = {};
  ::GetClassNameW(control, name, 32);
  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(control, GWL_STYLE));
  if (::lstrcmpiW(name, L"Static") == 0) {
    switch (style & SS_TYPEMASK) {
      case SS_LEFT: case SS_CENTER: case SS_RIGHT: case SS_SIMPLE: case SS_LEFTNOWORDWRAP:
        return Kind::Label;
      default:  // icons, bitmaps, frames, lines
        return Kind::Other;
    }
  }
  if (::lstrcmpiW(name, L"SysLink") == 0) return Kind::Link;
  if (::lstrcmpiW(name, L"Button") == 0) {
    switch (style & BS_TYPEMASK) {
      case BS_PUSHBUTTON: case BS_DEFPUSHBUTTON:
        return Kind::PushButton;
      case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
      case BS_3STATE: case BS_AUTO3STATE:
        return Kind::CheckOrRadio;
      case BS_GROUPBOX:
        return Kind::GroupBox;
      default:
        return Kind::Other;
    }
  }
  return Kind::Other;
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Label: return "label";
    case Kind::PushButton: return "push button";
    case Kind::CheckOrRadio: return "radio button";
    case Kind::GroupBox: return "group box";
    case Kind::Link: return "link";
    default: return "control";
  }
}

// Width of one line of `text` in `font`, as DrawText lays it out.
int TextWidth(HWND control, HFONT font, const std::wstring& text, UINT flags) {
  HDC dc = ::GetDC(control);
  HGDIOBJ old = ::SelectObject(dc, font);
  RECT rc{0, 0, 0, 0};
  ::DrawTextW(dc, text.c_str(), -1, &rc, DT_CALCRECT | DT_SINGLELINE | flags);
  SIZE zero{0, 0};
  ::GetTextExtentPoint32W(dc, L"0", 1, &zero);
  ::SelectObject(dc, old);
  ::ReleaseDC(control, dc);
  return rc.right - rc.left;
}

int HalfDigitWidth(HWND control, HFONT font) { return TextWidth(control, font, L"0", 0) / 2; }

// Room for text: the client width less what the control draws beside it.
// Push button: its edge and focus rectangle, 3 px a side. Check and radio
// buttons: the 13 px glyph and half a digit of gap, as Wine and Windows lay
// them out. Group box: the caption's 8 px indent at either end.
int TextRoom(HWND control, Kind kind, HFONT font) {
  RECT client{};
  ::GetClientRect(control, &client);
  const int width = client.right - client.left;
  switch (kind) {
    case Kind::PushButton: return width - 2 * Scaled(3);
    case Kind::CheckOrRadio: return width - Scaled(13) - HalfDigitWidth(control, font);
    case Kind::GroupBox: return width - 2 * Scaled(8);
    default: return width;
  }
}

std::wstring WindowText(HWND window) {
  wchar_t text[512] = {};
  ::GetWindowTextW(window, text, 512);
  return text;
}

// A link's caption as it shows: the text without its markup.
std::wstring WithoutMarkup(const std::wstring& text) {
  std::wstring shown;
  bool inTag = false;
  for (wchar_t c : text) {
    if (c == L'<') {
      inTag = true;
    } else if (c == L'>') {
      inTag = false;
    } else if (!inTag) {
      shown += c;
    }
  }
  return shown;
}

struct Caption {
  int id;
  Kind kind;
  std::wstring text;
  HFONT font;
  DWORD style;
  HWND control;
};

// The captions a dialog shows now. `ownFont` gives the font a control paints
// its caption in when that is not its WM_GETFONT font (null: WM_GETFONT).
std::vector<Caption> CaptionsOf(HWND dialog, const std::function<HFONT(int id)>& ownFont = nullptr) {
  std::vector<Caption> captions;
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    const Kind kind = KindOf(child);
    const std::wstring text = kind == Kind::Link ? WithoutMarkup(WindowText(child)) : WindowText(child);
    if (kind == Kind::Other || text.empty()) continue;
    const int id = ::GetDlgCtrlID(child);
    HFONT font = ownFont ? ownFont(id) : nullptr;
    if (font == nullptr) font = reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0));
    captions.push_back({id, kind, text, font, static_cast<DWORD>(::GetWindowLongPtrW(child, GWL_STYLE)), child});
  }
  return captions;
}

// One line per caption that does not fit; empty when all do.
// `measured` collects the ids of the controls measured.
std::string Clipped(const std::vector<Caption>& captions, const std::string& where, std::set<int>* measured) {
  std::ostringstream out;
  for (const Caption& c : captions) {
    UINT flags = 0;
    if (c.kind == Kind::Label && (c.style & SS_NOPREFIX) != 0) flags |= DT_NOPREFIX;
    // A group-box caption stands between two blanks on the frame line.
    const std::wstring drawn = c.kind == Kind::GroupBox ? L" " + c.text + L" " : c.text;
    const int text = TextWidth(c.control, c.font, drawn, flags);
    const int room = TextRoom(c.control, c.kind, c.font);
    measured->insert(c.id);
    if (text > room) {
      out << where << ": " << KindName(c.kind) << " " << c.id << " \"" << Utf8(c.text) << "\" needs " << text
          << " px, has " << room << " px\n";
    }
  }
  return out.str();
}

class LabelsFit : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(ExpectedDpi(), 0) << "TKR_TEST_DPI is not set";
    ASSERT_EQ(ScreenDpi(), ExpectedDpi()) << "Wine's LogPixels does not give the DPI of this run";
  }
  std::string Where(const char* dialog, const char* language) const {
    return std::string(dialog) + ", " + language + ", " + std::to_string(ScreenDpi()) + " DPI";
  }
};

TEST_F(LabelsFit, MainDialogInBothLanguages) {
  sim::Simulator simulator{sim::Setup{}};
  test::Modeless<CTKR20KonfiguratorDlg> ui(simulator.Kit());
  ASSERT_TRUE(ui.created);
  CTKR20KonfiguratorDlg& dialog = ui.dialog;
  // The key-side frames paint their captions in a font of their own.
  auto frameFont = [&](int id) -> HFONT {
    for (KeySide side : kKeySides) {
      if (kFrameIds[Index(side)] == id) return DialogState(dialog).KeySideFrame(side).CaptionFont();
    }
    return nullptr;
  };
  // Every text the status line can show, one after another.
  const StatusKind statuses[] = {StatusKind::DataRead, StatusKind::DataTransmitted, StatusKind::ChangesMade};
  const struct {
    UiLanguage language;
    const char* name;
  } languages[] = {{UiLanguage::German, "German"}, {UiLanguage::English, "English"}};

  auto statusLineOnly = [](std::vector<Caption> captions) {
    std::erase_if(captions, [](const Caption& c) { return c.id != IDC_STATUS_TEXT; });
    return captions;
  };

  std::string clipped;
  std::set<int> measured;
  for (const auto& language : languages) {
    const std::string where = Where("main dialog", language.name);
    DialogState(dialog).SwitchLanguage(language.language);
    DialogState(dialog).ShowStatus(statuses[0]);
    test::Pump(&dialog);
    clipped += Clipped(CaptionsOf(ui.hwnd(), frameFont), where, &measured);
    for (const StatusKind status : std::vector<StatusKind>(std::begin(statuses) + 1, std::end(statuses))) {
      DialogState(dialog).ShowStatus(status);
      clipped += Clipped(statusLineOnly(CaptionsOf(ui.hwnd(), frameFont)), where, &measured);
    }
  }
  // Each kind of caption was found: labels bold and plain, the status line,
  // push and radio buttons, the plain and the owner-painted group boxes.
  for (int id : {IDC_SWITCH_LABEL, kValueLabelIds[Index(k1A)], IDC_STATUS_TEXT, IDC_TRANSMIT, IDC_ONE_ROCKER,
                 kRadioGroupIds[Index(k2B)], IDC_CONNECTION_GROUP, kFrameIds[Index(k2B)]}) {
    EXPECT_TRUE(measured.count(id) == 1) << "control " << id << " was not measured";
  }
  EXPECT_EQ(clipped, "") << "captions cut off:\n" << clipped;
}

TEST_F(LabelsFit, AboutBox) {
  test::Modeless<CAboutDlg> about;
  ASSERT_TRUE(about.created);
  std::set<int> measured;
  const std::string clipped = Clipped(CaptionsOf(about.hwnd()), Where("About box", "both languages"), &measured);
  constexpr int kVersionLine = -1;  // a static without an id of its own
  EXPECT_EQ(measured, (std::set<int>{kVersionLine, IDC_ABOUT_LINK, IDOK})) << "the version line, the link and OK";
  EXPECT_EQ(clipped, "") << "captions cut off:\n" << clipped;
}

TEST_F(LabelsFit, CommissioningWindowInBothLanguages) {
  sim::Simulator simulator{sim::Setup{}};
  std::string clipped;
  std::set<int> measured;
  for (const auto& [language, name] :
       {std::pair{UiLanguage::German, "German"}, std::pair{UiLanguage::English, "English"}}) {
    test::Modeless<CCommissioningDlg> window(simulator.Kit(), language, std::nullopt);
    ASSERT_TRUE(window.created);
    clipped += Clipped(CaptionsOf(window.hwnd()), Where("commissioning window", name), &measured);
  }
  // Every button, and the summary with the hint it gives before a plan is open.
  for (int id : {IDC_COMM_SUMMARY, IDC_COMM_WRITE_SELECTED, IDC_COMM_AUTOMATIC, IDC_COMM_AUDIT, IDC_COMM_OPEN_PLAN,
                 IDC_COMM_NEW_PLAN, IDC_COMM_EDIT_PLAN, IDC_COMM_BUILDING_REPORT, IDCANCEL}) {
    EXPECT_TRUE(measured.count(id) == 1) << "control " << id << " was not measured";
  }
  EXPECT_EQ(clipped, "") << "captions cut off:\n" << clipped;
}

}  // namespace
}  // namespace tkr::test
