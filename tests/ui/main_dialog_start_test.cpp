// The main dialog right after start: the not-connected state, its texts in
// the start language and the language decision itself. The test executable is
// registered once per user-interface language (LC_ALL under Wine), and
// TKR_TEST_UI_LANGUAGE names the language id that run expects from Windows.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/simulator.h"
#include "tests/ui/dialog_harness.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

using enum KeySide;

using test::ComboCount;
using test::ComboItem;
using test::ComboItems;
using test::ComboSelection;
using test::IsChecked;
using test::IsEnabled;
using test::IsVisible;
using test::Text;

// 1031 is 0x0407, German as used in Germany (1024 + 7). Other German variants have ids of their
// own and do not match.
constexpr LANGID kGerman = 1031;

// Gives 0 when the variable is unset or does not start with a number;
// RunsInTheLanguageThisRunIsFor rejects that value.
LANGID ExpectedUiLanguage() {
  const char* value = std::getenv("TKR_TEST_UI_LANGUAGE");
  return static_cast<LANGID>(value != nullptr ? std::atoi(value) : 0);
}

// Takes the answer from the environment and not from Windows or the dialog, so the expected texts
// do not depend on the language decision under test. An unset variable counts as English.
bool StartsGerman() { return ExpectedUiLanguage() == kGerman; }

// The start state, on a simulator without a dongle.
class MainDialogStart : public test::MainDialogTest {
 protected:
  // Nothing is clicked here, so each test sees the dialog as its initialisation left it. If Start
  // fails its assertion, GoogleTest skips the test body, and no test works on a window that was
  // not created.
  void SetUp() override {
    sim::Setup setup;
    setup.dongleAttached = false;
    Start(setup);
  }
};

// Checks the run itself before the dialog: a missing variable is reported first, then a Windows
// language that differs from the expected one. If this fails, failures in the language tests below
// say little about the dialog.
TEST_F(MainDialogStart, RunsInTheLanguageThisRunIsFor) {
  ASSERT_NE(ExpectedUiLanguage(), 0) << "TKR_TEST_UI_LANGUAGE is not set";
  ASSERT_EQ(::GetUserDefaultUILanguage(), ExpectedUiLanguage()) << "LC_ALL does not give the language of this run";
  ASSERT_TRUE(ui->created);
}

TEST_F(MainDialogStart, LanguageMembersFollowTheUserInterfaceLanguage) {
  // Every language other than 1031 is expected to fall back to English, in the language member as
  // well as in the library name.
  EXPECT_EQ(ui->dialog.Language(), StartsGerman() ? UiLanguage::German : UiLanguage::English);
  EXPECT_EQ(ui->State().LanguageLibrary(), StartsGerman() ? L"german.dll" : L"english.dll");
}

TEST_F(MainDialogStart, EnabledDisabledAndHiddenControls) {
  struct Expect {
    int id;
    bool enabled;
    bool visible;
  };
  // Enabled and visible are separate states: the status icon and text are hidden but not disabled,
  // while most unusable controls stay visible and greyed.
  std::vector<Expect> expected = {
      {IDC_CONNECT, true, true},         {IDC_DISCONNECT, false, true},     {IDC_READ_OUT, false, true},
      {IDC_TRANSMIT, false, true},       {IDC_TWO_ROCKERS, false, true},    {IDC_ONE_ROCKER, false, true},
      {IDC_CONNECTION_GROUP, true, true}, {IDC_DONGLE_LABEL, true, true},   {IDC_SWITCH_LABEL, true, true},
      {IDC_DONGLE_ICON, true, true},     {IDC_SWITCH_ICON, true, true},     {IDC_ROCKER_COUNT_FRAME, true, true},
      {IDC_ROCKER1_FRAME, false, true},  {IDC_ROCKER2_FRAME, false, true},  {IDC_STATUS_ICON, true, false},
      {IDC_STATUS_TEXT, true, false},
  };
  // The frame around a side stays enabled although every control of that side is disabled, so the
  // two need different entries.
  for (KeySide side : kKeySides) {
    expected.push_back({kFrameIds[Index(side)], true, true});
    for (const SideIds* kind : kPanelControlKinds) expected.push_back({(*kind)[Index(side)], false, true});
  }
  for (const Expect& e : expected) {
    EXPECT_EQ(IsEnabled(dlg, e.id), e.enabled) << "control " << e.id << " enabled";
    EXPECT_EQ(IsVisible(dlg, e.id), e.visible) << "control " << e.id << " visible";
  }
}

TEST_F(MainDialogStart, ListsHoldTheirItemsWithTheFirstSelected) {
  struct Expect {
    const SideIds* lists;
    int count;
  };
  // The counts follow DALI's ranges: 16 scenes, 64 short addresses and 16 groups, each numbered
  // from 0. The last item is therefore one below the count, which is why 63 and 15 are looked up
  // further down.
  const Expect expected[] = {{&kSceneListIds, 16}, {&kAddressListIds, 64}, {&kGroupListIds, 16}};
  for (const Expect& e : expected) {
    for (int id : *e.lists) {
      EXPECT_EQ(ComboCount(dlg, id), e.count) << "list " << id;
      EXPECT_EQ(ComboSelection(dlg, id), 0) << "list " << id;
    }
  }
  for (KeySide side : kKeySides) {
    EXPECT_EQ(ComboItem(dlg, kAddressListIds[Index(side)], 63), L"63");
    EXPECT_EQ(ComboItem(dlg, kGroupListIds[Index(side)], 15), L"15");
    EXPECT_EQ(ComboSelection(dlg, kModeListIds[Index(side)]), 0) << "mode list of side " << SideName(side);
  }
  // These values come from the panel model, not from a control, so a wrong start value would not
  // be noticed in the list selections above.
  EXPECT_EQ(ui->State().Panels().savedModeB[0], 0);
  EXPECT_EQ(ui->State().Panels().savedModeB[1], 0);
}

TEST_F(MainDialogStart, ModeAndSceneListsSpeakTheStartLanguage) {
  const std::wstring sceneFirst = StartsGerman() ? L"Gehe zu 0" : L"Go to 0";
  const std::wstring sceneLast = StartsGerman() ? L"Gehe zu 15" : L"Go to 15";
  const std::vector<std::wstring> modesA =
      StartsGerman() ? std::vector<std::wstring>{L"DIMMEN 2-Tast-Bedienung", L"EIN/AUS 2-Tast-Bedienung",
                                                 L"DIMMEN 1-Tast-Bedienung", L"EIN/AUS 1-Tast-Bedienung",
                                                 L"SZENE aufrufen", L"SPRINGE durch Szenen",
                                                 L"TOTMANN 1-Tast-Bedienung", L"Fester Dimmwert"}
                     : std::vector<std::wstring>{L"DIMMING 2-Button-Operation", L"ON/OFF 2-Button-Operation",
                                                 L"DIMMING 1-Button-Operation", L"ON/OFF 1-Button-Operation",
                                                 L"GO to scene", L"JUMP through scenes",
                                                 L"DEADMAN 1-Button-Operation", L"OUTPUT set value"};
  // Before the first read-out a B side has settings of its own: modes 2 to 7.
  const std::vector<std::wstring> modesB(modesA.begin() + 2, modesA.end());
  // Item numbers differ between the sides. An A list has eight items whose index is the mode; a B
  // list lacks the first two, so its item 0 is mode 2 and its item 5 is mode 7. Comparing whole
  // lists also catches a missing, extra or misplaced item.
  for (KeySide side : kKeySides) {
    EXPECT_EQ(ComboItem(dlg, kSceneListIds[Index(side)], 0), sceneFirst);
    EXPECT_EQ(ComboItem(dlg, kSceneListIds[Index(side)], 15), sceneLast);
    EXPECT_EQ(ComboItems(dlg, kModeListIds[Index(side)]), IsSideA(side) ? modesA : modesB) << "side " << SideName(side);
  }
}

TEST_F(MainDialogStart, AllDevicesAndTwoRockersAreChecked) {
  // All three addressing radios are checked on each side, so a second one selected by mistake is
  // caught as well.
  for (KeySide side : kKeySides) {
    EXPECT_TRUE(IsChecked(dlg, kRadioAllIds[Index(side)])) << "side " << SideName(side);
    EXPECT_FALSE(IsChecked(dlg, kRadioSingleIds[Index(side)])) << "side " << SideName(side);
    EXPECT_FALSE(IsChecked(dlg, kRadioGroupIds[Index(side)])) << "side " << SideName(side);
  }
  EXPECT_TRUE(IsChecked(dlg, IDC_TWO_ROCKERS));
  EXPECT_FALSE(IsChecked(dlg, IDC_ONE_ROCKER));
}

TEST_F(MainDialogStart, SlidersAtZeroOfZeroToHundredShowingZeroPercent) {
  for (KeySide side : kKeySides) {
    HWND slider = test::Item(dlg, kSliderIds[Index(side)]);
    // The range is asked from the slider itself, because position 0 alone would also fit a slider
    // with other limits. The percentage is a separate text control and can disagree with the
    // position, so it is read on its own.
    EXPECT_EQ(::SendMessageW(slider, TBM_GETRANGEMIN, 0, 0), 0);
    EXPECT_EQ(::SendMessageW(slider, TBM_GETRANGEMAX, 0, 0), 100);
    EXPECT_EQ(test::SliderPosition(dlg, kSliderIds[Index(side)]), 0);
    EXPECT_EQ(Text(dlg, kValueTextIds[Index(side)]), L"0%");
  }
}

TEST_F(MainDialogStart, StateMembersStartCleared) {
  EXPECT_EQ(ui->State().SettingsChanged(), 0);
  EXPECT_EQ(ui->State().Dongle(), nullptr);
  EXPECT_EQ(ui->State().SwitchAddress(), 0);
  EXPECT_EQ(ui->State().Panels().oneRocker, 0);
  // A value-initialised ConfigBlock is all zeros, the content expected before any read-out.
  EXPECT_EQ(ui->State().Block(), ConfigBlock{});
  const std::wstring suffix = L"\\TOLMEX\\TKR20 Konfigurator";
  // The folder is looked up by this call, as on the first use of a file dialog, and not merely
  // read from the member.
  const std::wstring& folder = ui->State().FindConfigFolder();
  // Has to stop the test: with a shorter folder the unsigned subtraction below would wrap round
  // and substr would throw. Equal lengths are refused too, since the documents folder must come
  // before the suffix.
  ASSERT_GT(folder.size(), suffix.size()) << "folder: " << std::string(folder.begin(), folder.end());
  EXPECT_EQ(folder.substr(folder.size() - suffix.size()), suffix);
  EXPECT_EQ(folder.substr(0, folder.size() - suffix.size()), DialogState::DocumentsFolder());
}

TEST_F(MainDialogStart, IndicatorsShowTheCrossAndIconsAreLoaded) {
  EXPECT_NE(ui->State().IndicatorOk(), nullptr);
  EXPECT_NE(ui->State().IndicatorFailed(), nullptr);
  EXPECT_NE(ui->State().StatusOk(), nullptr);
  EXPECT_NE(ui->State().StatusError(), nullptr);
  EXPECT_NE(ui->State().StatusChanged(), nullptr);
  EXPECT_NE(test::StaticIcon(dlg, IDC_DONGLE_ICON), nullptr);
  EXPECT_NE(test::StaticIcon(dlg, IDC_SWITCH_ICON), nullptr);
  // WM_GETICON returns the handle the window was given, so this proves that the dialog set its own
  // icon. Two null handles would compare equal, hence the extra check on the next line.
  EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageW(dlg, WM_GETICON, ICON_BIG, 0)), ui->State().AppIcon());
  EXPECT_NE(ui->State().AppIcon(), nullptr);
}

TEST_F(MainDialogStart, BoldFontOnIndicatorLabelsAndRockerRadios) {
  for (int id : {IDC_DONGLE_LABEL, IDC_SWITCH_LABEL, IDC_TWO_ROCKERS, IDC_ONE_ROCKER}) {
    const auto font = reinterpret_cast<HFONT>(::SendDlgItemMessageW(dlg, id, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    // A control without a font of its own returns a null handle, for which GetObjectW gives 0;
    // stopping here avoids judging the zeroed description.
    ASSERT_NE(::GetObjectW(font, sizeof(description), &description), 0) << "control " << id;
    EXPECT_EQ(description.lfWeight, FW_BOLD) << "control " << id;
    // A positive height is the cell height including internal leading; a negative one would mean
    // the character height, so the sign matters here.
    EXPECT_EQ(description.lfHeight, 22) << "control " << id;
    EXPECT_EQ(std::wstring(description.lfFaceName), L"Segoe UI") << "control " << id;
  }
}

TEST_F(MainDialogStart, FileItemsInactiveOthersEnabled) {
  struct Expect {
    UINT command;
    bool inactive;
  };
  const Expect expected[] = {{ID_FILE_SAVE_CONFIGURATION, true}, {ID_FILE_OPEN_CONFIGURATION, true},
                             {ID_FILE_EXIT, false},              {ID_LANGUAGE_GERMAN, false},
                             {ID_LANGUAGE_ENGLISH, false},       {ID_HELP_ABOUT, false}};
  for (const Expect& e : expected) {
    const UINT state = test::MenuItemState(dlg, e.command);
    // This value marks a missing item and has every bit set, so without this check a missing item
    // would pass as disabled.
    ASSERT_NE(state, 0xFFFFFFFFu) << "no menu item " << e.command;
    EXPECT_EQ((state & MF_DISABLED) != 0, e.inactive) << "menu item " << e.command;
    // Covers the two language items as well: neither carries a check mark at the start, whichever
    // language is active.
    EXPECT_FALSE(state & MF_CHECKED) << "menu item " << e.command;
  }
}

TEST_F(MainDialogStart, ExitItemShowsThePowerBitmap) {
  MENUITEMINFOW info{};
  // GetMenuItemInfoW fails unless the structure's size is filled in first.
  info.cbSize = sizeof(info);
  info.fMask = MIIM_CHECKMARKS;
  ASSERT_TRUE(::GetMenuItemInfoW(::GetMenu(dlg), ID_FILE_EXIT, FALSE, &info));
  // Windows draws the unchecked bitmap beside an item that has no check mark, so this is the slot
  // that shows for the exit item. The checked slot stays empty.
  EXPECT_NE(info.hbmpUnchecked, nullptr);
  EXPECT_EQ(info.hbmpChecked, nullptr);
}

TEST_F(MainDialogStart, TextsOfTheStartLanguage) {
  struct Expect {
    int id;
    const wchar_t* german;
    const wchar_t* english;
  };
  const Expect expected[] = {
      {IDC_CONNECT, L"Verbinden", L"Connect"},
      {IDC_DISCONNECT, L"Trennen", L"Disconnect"},
      {IDC_DONGLE_LABEL, L"USB-Dongle", L"USB dongle"},
      {IDC_SWITCH_LABEL, L"Wandtaster DALI", L"DALI wall switch"},
      {IDC_CONNECTION_GROUP, L"Verbindung", L"Connection"},
      {IDC_READ_OUT, L"Auslesen", L"Read out"},
      {IDC_TRANSMIT, L"Übertragen", L"Transmit"},
      {kFrameIds[Index(k1A)], L"Tastwippe 1 - A", L"Rocker 1 - A"},
      {kFrameIds[Index(k1B)], L"Tastwippe 1 - B", L"Rocker 1 - B"},
      {kFrameIds[Index(k2A)], L"Tastwippe 2 - A", L"Rocker 2 - A"},
      {kFrameIds[Index(k2B)], L"Tastwippe 2 - B", L"Rocker 2 - B"},
      {IDC_ONE_ROCKER, L"1 Tastwippe", L"1 rocker"},
      {IDC_TWO_ROCKERS, L"2 Tastwippen", L"2 rockers"},
  };
  // Both languages sit in one table, and the run picks its column; the other column is covered by
  // the run registered for that language.
  for (const Expect& e : expected) {
    EXPECT_EQ(Text(dlg, e.id), StartsGerman() ? e.german : e.english) << "control " << e.id;
  }
  struct PanelExpect {
    const SideIds* ids;
    const wchar_t* german;
    const wchar_t* english;
  };
  const PanelExpect panel[] = {
      {&kModeLabelIds, L"Modus:", L"Mode:"},       {&kSceneLabelIds, L"Szene:", L"Scene:"},
      {&kValueLabelIds, L"Dimmwert:", L"Dim value:"}, {&kDevicesLabelIds, L"Geräte", L"Devices"},
      {&kRadioAllIds, L"Alle", L"All"},            {&kRadioSingleIds, L"Einzeln", L"Single"},
      {&kRadioGroupIds, L"Gruppe", L"Group"},
  };
  for (const PanelExpect& e : panel) {
    // One row stands for the same control on all four sides, so a text set on only some of them
    // fails here.
    for (int id : *e.ids) EXPECT_EQ(Text(dlg, id), StartsGerman() ? e.german : e.english) << "control " << id;
  }
  wchar_t title[64] = {};
  ::GetWindowTextW(dlg, title, 64);
  // The title is the same in both languages.
  EXPECT_EQ(std::wstring(title), L"TKR20 Konfigurator");
}

TEST_F(MainDialogStart, MenuOfTheStartLanguage) {
  const std::vector<std::wstring> popups = StartsGerman() ? std::vector<std::wstring>{L"Datei", L"Sprache", L"?"}
                                                          : std::vector<std::wstring>{L"File", L"Language", L"?"};
  // Popups have no command id, so they are found by position; their order is therefore part of the
  // check.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(test::MenuPopupText(dlg, i), popups[i]);
  HMENU menu = ::GetMenu(dlg);
  // The window must show the very menu object the dialog holds, since later changes made through
  // that member would otherwise not appear.
  EXPECT_EQ(menu, ui->State().Menu());
  EXPECT_EQ(test::MenuItemText(menu, ID_FILE_SAVE_CONFIGURATION),
            StartsGerman() ? L"Konfiguration speichern" : L"Save configuration");
  EXPECT_EQ(test::MenuItemText(menu, ID_FILE_EXIT), StartsGerman() ? L"Beenden" : L"Exit");
  EXPECT_EQ(test::MenuItemText(menu, ID_HELP_ABOUT), StartsGerman() ? L"Über" : L"About");
}

// The entry comes from the program's own table in every language.
TEST_F(MainDialogStart, SystemMenuEndsWithTheAboutEntry) {
  // FALSE returns the window's own copy of the system menu; TRUE would reset it to the default and
  // discard the added entry.
  HMENU systemMenu = ::GetSystemMenu(dlg, FALSE);
  const int count = ::GetMenuItemCount(systemMenu);
  // The positions below are counted from the end, so fewer than two items, or the -1 of a failed
  // count, would give a negative index.
  ASSERT_GE(count, 2);
  EXPECT_EQ(::GetMenuItemID(systemMenu, count - 1), static_cast<UINT>(IDM_ABOUTBOX));
  // A separator has no useful command id, so it is looked up by position, directly before the
  // entry.
  EXPECT_TRUE(::GetMenuState(systemMenu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR);
  // The ampersand marks the keyboard shortcut and is part of the stored text, so it belongs in the
  // comparison.
  EXPECT_EQ(test::MenuItemText(systemMenu, IDM_ABOUTBOX), L"&Info über TKR20 Konfigurator...");
}

}  // namespace
}  // namespace tkr::test
