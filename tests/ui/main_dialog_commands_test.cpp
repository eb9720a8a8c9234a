// The main dialog's own commands and its template: the About box from the
// system menu and from "?", the drag icon, the radio exchange and tab order;
// and the executable's version block and manifest.
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/simulator.h"
#include "tkr_version.h"
#include "tests/ui/dialog_harness.h"
#include "tests/ui/main_dialog_fixture.h"
#include "tests/ui/sent_messages.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

using enum KeySide;

// The visible About box of this thread, if any.
HWND FindAboutBox() {
  // A captureless lambda is what converts to the plain callback pointer EnumThreadWindows takes,
  // so the result travels through the LPARAM as a pointer to this struct. It stays null when no
  // window matches.
  struct Search {
    HWND found = nullptr;
  } search;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM l) -> BOOL {
        // Room for 15 characters and the closing null. A longer caption arrives cut to 15
        // characters and so cannot equal the four of "Info".
        wchar_t caption[16] = {};
        ::GetWindowTextW(window, caption, 16);
        // The caption alone could match some other window of the thread; IsOurDialog narrows the
        // search to the program's own dialog class.
        if (::IsWindowVisible(window) && std::wstring(caption) == L"Info" && win::CDialog::IsOurDialog(window)) {
          reinterpret_cast<Search*>(l)->found = window;
          // FALSE ends the enumeration at the first match. EnumThreadWindows then returns FALSE as
          // well, which is why its result is not used.
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST(MainDialogCommands, AboutBoxFromSystemMenuAndHelpMenu) {
  struct Case {
    const char* name;
    UINT message;
    WPARAM w;
  };
  const Case cases[] = {{"system menu entry", WM_SYSCOMMAND, IDM_ABOUTBOX},
                        {"system menu entry, low bits set", WM_SYSCOMMAND, IDM_ABOUTBOX | 0x3},
                        {"menu ?", WM_COMMAND, MAKEWPARAM(ID_HELP_ABOUT, 0)}};
  sim::Simulator simulator;
  for (const Case& c : cases) {
    CTKR20KonfiguratorDlg dialog(simulator.Kit());
    HWND about = nullptr;
    bool ownerDisabled = false;
    bool closed = false;
    const INT_PTR result = test::RunModal(
        dialog, {[&](HWND dlg) { ::PostMessageW(dlg, c.message, c.w, 0); },
                 [&](HWND dlg) {
                   about = FindAboutBox();
                   ownerDisabled = !::IsWindowEnabled(dlg);
                   if (about != nullptr) ::PostMessageW(about, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                 },
                 [&](HWND dlg) { closed = FindAboutBox() == nullptr && ::IsWindowEnabled(dlg); }});
    EXPECT_NE(about, nullptr) << c.name << ": no About box";
    EXPECT_TRUE(ownerDisabled) << c.name << ": the main dialog stayed usable under the About box";
    EXPECT_TRUE(closed) << c.name << ": the About box did not close";
    EXPECT_EQ(result, test::kStillOpen) << c.name;
  }
}

// Starts on the default set-up without pressing Connect, so the tests below see the dialog in its
// unconnected state, with the panel controls disabled.
class MainDialog : public test::MainDialogTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(MainDialog, DragIconIsTheApplicationIcon) {
  ASSERT_NE(ui->State().AppIcon(), nullptr);
  EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageW(dlg, WM_QUERYDRAGICON, 0, 0)), ui->State().AppIcon());
}

// The menu and the bold font belong to the dialog object: they outlive its
// window and go with the object, once.
TEST(MainDialogLifetime, MenuAndFontGoWithTheDialogObject) {
  sim::Simulator simulator;
  test::InitCommonControlsForTests();
  auto dialog = std::make_unique<CTKR20KonfiguratorDlg>(simulator.Kit());
  ASSERT_TRUE(dialog->Create());
  HMENU menu = ::GetMenu(dialog->GetSafeHwnd());
  const auto font =
      reinterpret_cast<HFONT>(::SendDlgItemMessageW(dialog->GetSafeHwnd(), IDC_DONGLE_LABEL, WM_GETFONT, 0, 0));
  ASSERT_TRUE(::IsMenu(menu));
  ASSERT_EQ(::GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
  dialog->DestroyWindow();
  test::Pump();
  EXPECT_TRUE(::IsMenu(menu)) << "the window took the dialog's menu with it";
  dialog.reset();
  EXPECT_FALSE(::IsMenu(menu)) << "the menu outlived the dialog";
  EXPECT_EQ(::GetObjectType(font), 0u) << "the bold font outlived the dialog";
}

// Load checks the radio of the index and unchecks the others (none for a value
// out of range), also while the group is disabled, as at start; save gives the
// checked radio's index, -1 when none is checked.
TEST_F(MainDialog, RadioGroupsExchangeTheirIndexBothWays) {
  struct Case {
    int value;
    std::vector<bool> checked;  // the group's radios in order
    int saved;
  };
  const Case addressing[] = {{0, {true, false, false}, 0}, {1, {false, true, false}, 1},
                             {2, {false, false, true}, 2}, {3, {false, false, false}, -1},
                             {-1, {false, false, false}, -1}};
  for (KeySide side : kKeySides) {
    for (const Case& c : addressing) {
      for (KeySidePanelValues& values : ui->State().Panels().sides) values.addressing = 0;
      ui->State().Panels().sides[Index(side)].addressing = c.value;
      ui->dialog.UpdateData(false);
      for (int choice = 0; choice < kAddressingChoiceCount; ++choice) {
        EXPECT_EQ(test::IsChecked(dlg, AddressingRadioId(side, choice)), c.checked[choice])
            << "side " << SideName(side) << " value " << c.value << " radio " << choice;
        // Still a radio that checks itself when clicked, and a tab stop when checked.
        const LONG style = ::GetWindowLongW(::GetDlgItem(dlg, AddressingRadioId(side, choice)), GWL_STYLE);
        EXPECT_EQ(style & BS_TYPEMASK, BS_AUTORADIOBUTTON) << "side " << SideName(side) << " radio " << choice;
        EXPECT_EQ((style & WS_TABSTOP) != 0, c.checked[choice]) << "side " << SideName(side) << " radio " << choice;
      }
      ui->State().Panels().sides[Index(side)].addressing = 99;
      ui->dialog.UpdateData(true);
      EXPECT_EQ(ui->State().Panels().sides[Index(side)].addressing, c.saved)
          << "side " << SideName(side) << " value " << c.value;
    }
  }
  // "2 Tastwippen" (1066) starts the rocker group, "1 Tastwippe" (1067) follows.
  const Case rockers[] = {{0, {true, false}, 0}, {1, {false, true}, 1}, {2, {false, false}, -1}};
  for (const Case& c : rockers) {
    ui->State().Panels().oneRocker = c.value;
    ui->dialog.UpdateData(false);
    EXPECT_EQ(test::IsChecked(dlg, IDC_TWO_ROCKERS), c.checked[0]) << "m_oneRocker " << c.value;
    EXPECT_EQ(test::IsChecked(dlg, IDC_ONE_ROCKER), c.checked[1]) << "m_oneRocker " << c.value;
    ui->State().Panels().oneRocker = 99;
    ui->dialog.UpdateData(true);
    EXPECT_EQ(ui->State().Panels().oneRocker, c.saved) << "m_oneRocker " << c.value;
  }
}

// A read-out switches each control once at most: one that ends as it began is
// never touched, even where the block's modes change around it.
TEST_F(MainDialog, AReadOutSwitchesEachControlOnceAtMost) {
  StartConnected(test::EditableBlock());  // 2B in mode 4: its scene list is on; 1B in mode 3: off
  ConfigBlock block = test::EditableBlock();
  block[AddressByteIndex(1)] = 0x01;  // 1B: mode 4, scene 3
  block[FunctionByteIndex(1)] = 0x34;
  block[FunctionByteIndex(0)] = 0x07;  // 1A: mode 7, its dim controls on
  ui->PutIntoSwitch(block);
  const HWND sceneList2B = ::GetDlgItem(dlg, kSceneListIds[Index(KeySide::k2B)]);
  const HWND sceneList1B = ::GetDlgItem(dlg, kSceneListIds[Index(KeySide::k1B)]);
  {
    const test::SentMessages enables({WM_ENABLE});
    ASSERT_TRUE(ui->ReadOut().empty());
    EXPECT_TRUE(::IsWindowEnabled(sceneList2B));
    EXPECT_EQ(enables.Count(sceneList2B, WM_ENABLE), 0) << "a control that ends as it began was switched";
  }
  ui->PutIntoSwitch(test::EditableBlock());
  const test::SentMessages enables({WM_ENABLE});
  ASSERT_TRUE(ui->ReadOut().empty());
  EXPECT_FALSE(::IsWindowEnabled(sceneList1B));
  EXPECT_EQ(enables.Count(sceneList1B, WM_ENABLE), 1) << "switched more than once";
}

// The template order of the controls that can take the focus.
TEST_F(MainDialog, TabOrderFollowsTheTemplate) {
  std::vector<int> expected = {IDC_CONNECT, IDC_DISCONNECT, IDC_TWO_ROCKERS, IDC_ONE_ROCKER};
  for (KeySide side : kKeySides) {
    for (const SideIds* kind : {&kModeListIds, &kSceneListIds, &kSliderIds}) expected.push_back((*kind)[Index(side)]);
    if (side == k2B) expected.push_back(kValueTextIds[Index(k2B)]);
    for (const SideIds* kind : {&kRadioAllIds, &kRadioSingleIds, &kAddressListIds, &kRadioGroupIds, &kGroupListIds}) {
      expected.push_back((*kind)[Index(side)]);
    }
  }
  // The hardware check offered in the status line, reached after the buttons beside it.
  expected.insert(expected.end(), {IDC_TRANSMIT, IDC_READ_OUT, IDC_CHECK_OFFER});
  for (KeySide side : {k1A, k1B, k2A}) expected.push_back(kValueTextIds[Index(side)]);
  std::vector<int> actual;
  for (HWND child = ::GetWindow(dlg, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    const LONG style = ::GetWindowLongW(child, GWL_STYLE);
    const bool radio = (::SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
    if ((style & WS_TABSTOP) != 0 || radio) actual.push_back(::GetDlgCtrlID(child));
  }
  EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace tkr::test

namespace tkr::test {
namespace {

// Looks up one string in the table of the language and code page named in the path. The value
// found points into `block` and is copied on return; a missing name gives a text that fails the
// comparison readably.
std::wstring VersionString(const std::vector<char>& block, const std::wstring& name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring path = L"\\StringFileInfo\\040704B0\\" + name;
  if (!::VerQueryValueW(block.data(), path.c_str(), &value, &length) || value == nullptr) return L"<missing>";
  return static_cast<const wchar_t*>(value);
}

// The test executable links the program's resource script, so its version
// block and manifest are the program's.
TEST(ExecutableResources, VersionBlockNamesTheProduct) {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  DWORD ignored = 0;
  std::vector<char> block(::GetFileVersionInfoSizeW(path, &ignored));
  // The size is 0 when the executable has no version block, so this stops the test before an empty
  // buffer is queried.
  ASSERT_FALSE(block.empty());
  ASSERT_TRUE(::GetFileVersionInfoW(path, 0, static_cast<DWORD>(block.size()), block.data()));
  struct Expect {
    const wchar_t* name;
    const wchar_t* value;
  };
  const Expect expected[] = {{L"FileDescription", L"TKR20 Konfigurator"},
                             {L"ProductName", L"TKR20 Konfigurator"},
                             {L"InternalName", L"TKR20 Konfigurator.exe"},
                             {L"OriginalFilename", L"TKR20 Konfigurator.exe"},
                             {L"FileVersion", TKR_WIDE(TKR_VERSION_QUAD)},
                             {L"ProductVersion", TKR_WIDE(TKR_VERSION_QUAD)}};
  for (const Expect& e : expected) {
    // The names are plain ASCII, so copying them character by character into a narrow string loses
    // nothing.
    EXPECT_EQ(VersionString(block, e.name), e.value) << std::string(e.name, e.name + wcslen(e.name));
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // The fixed block packs two 16-bit parts into each DWORD. A version 1.2.3 would give 0x00010002
  // here and 0x00030000 below, the fourth part being 0.
  constexpr DWORD kMs = (TKR_VERSION_MAJOR << 16) | TKR_VERSION_MINOR;
  constexpr DWORD kLs = TKR_VERSION_PATCH << 16;
  EXPECT_EQ(fixed->dwFileVersionMS, kMs);
  EXPECT_EQ(fixed->dwFileVersionLS, kLs);
  EXPECT_EQ(fixed->dwProductVersionMS, kMs);
  EXPECT_EQ(fixed->dwProductVersionLS, kLs);
}

TEST(ExecutableResources, ManifestAsksForCommonControls6AsInvokerDpiAwareLongPaths) {
  HRSRC resource = ::FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST);
  ASSERT_NE(resource, nullptr);
  const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(nullptr, resource)));
  const std::string manifest(bytes, ::SizeofResource(nullptr, resource));
  for (const char* part : {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                           "level=\"asInvoker\"", ">true</dpiAware>", ">true</longPathAware>"}) {
    EXPECT_NE(manifest.find(part), std::string::npos) << "manifest lacks " << part;
  }
}

}  // namespace
}  // namespace tkr::test
