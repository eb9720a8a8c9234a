// Switching the running dialog between German and English: menus, texts and
// the mode and scene lists change language, every selection stays.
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

using test::ComboItem;
using test::ComboItems;
using test::ComboSelection;

// The tests reach the dialog only through Select and SwitchTo, and read the results back from the
// window itself or from the dialog's state.
class LanguageSwitch : public test::MainDialogTest {
 protected:
  void SetUp() override {
    Start();
    // The tests that loop over both languages switch to English first, which is a real change only
    // if the dialog starts in German. A fatal failure here keeps the test body from running.
    ASSERT_EQ(ui->dialog.Language(), UiLanguage::German) << "this executable runs with LC_ALL=de_DE";
  }
  void Select(int id, int index) { test::Select(ui->dialog, id, index); }
  void SwitchTo(UINT command) { test::Command(ui->dialog, command); }
};

TEST_F(LanguageSwitch, SceneSelectionsStayWithThePrefixOfTheNewLanguage) {
  struct Case {
    KeySide side;
    // An A side's index is its mode, a B side's index is its mode less 2: 1A at 5 and 1B at 3 are
    // both mode 5, the "From 0 to" list.
    int modeIndex;  // in the side's own mode list
    int sceneIndex;
    // In a "From 0 to n" list n is the index plus 1, so index 2 reads "From 0 to 3". In a "Go to
    // n" list n is the index itself, so index 15 is the last of 16.
    int count;
    std::wstring english;
    std::wstring german;
  };
  // 1A and 2A in modes 2..7 give 1B and 2B lists of their own (index 2 = mode 4, 3 = mode 5).
  const Case cases[] = {{k1A, 5, 2, 15, L"From 0 to 3", L"Von 0 bis 3"},
                        {k2A, 4, 7, 16, L"Go to 7", L"Gehe zu 7"},
                        {k1B, 3, 0, 15, L"From 0 to 1", L"Von 0 bis 1"},
                        {k2B, 2, 15, 16, L"Go to 15", L"Gehe zu 15"}};
  // The mode of an A side decides which list its B side has, so both A modes stand before any B
  // index is chosen. The loop sets them again to the same values.
  Select(kModeListIds[Index(k1A)], 5);
  Select(kModeListIds[Index(k2A)], 4);
  for (const Case& c : cases) {
    Select(kModeListIds[Index(c.side)], c.modeIndex);
    Select(kSceneListIds[Index(c.side)], c.sceneIndex);
  }
  // The second round checks selections that have already come through one switch, so a loss on the
  // way back to German shows as well.
  for (UINT command : {ID_LANGUAGE_ENGLISH, ID_LANGUAGE_GERMAN}) {
    SwitchTo(command);
    for (const Case& c : cases) {
      const int id = kSceneListIds[Index(c.side)];
      const std::wstring& expected = command == ID_LANGUAGE_ENGLISH ? c.english : c.german;
      EXPECT_EQ(ComboSelection(dlg, id), c.sceneIndex) << "side " << SideName(c.side);
      EXPECT_EQ(ComboItem(dlg, id, ComboSelection(dlg, id)), expected) << "side " << SideName(c.side);
      EXPECT_EQ(test::ComboCount(dlg, id), c.count) << "side " << SideName(c.side);
      EXPECT_EQ(ComboSelection(dlg, kModeListIds[Index(c.side)]), c.modeIndex) << "side " << SideName(c.side);
    }
  }
}

TEST_F(LanguageSwitch, SceneListsOfSidesWithoutScenesAreEmptied) {
  Select(kModeListIds[Index(k1A)], 0);  // 1A dimming: 1B shows only that
  Select(kModeListIds[Index(k2A)], 7);  // 2A fixed value; 2B index 0 = mode 2
  SwitchTo(ID_LANGUAGE_ENGLISH);
  // The count is checked, not the selection: entries left over in the old language would fail here
  // even with nothing selected.
  for (KeySide side : kKeySides) {
    EXPECT_EQ(test::ComboCount(dlg, kSceneListIds[Index(side)]), 0) << "side " << SideName(side);
  }
}

TEST_F(LanguageSwitch, BListOfATwoButtonModeShowsThatModeInTheNewLanguage) {
  // With 2A in mode 3, 2B has a list of its own, so the next line can choose an entry there.
  Select(kModeListIds[Index(k2A)], 3);
  Select(kModeListIds[Index(k2B)], 4);  // 2B: mode 6, remembered
  Select(kModeListIds[Index(k2A)], 1);  // 2A on/off with two buttons
  SwitchTo(ID_LANGUAGE_ENGLISH);
  EXPECT_EQ(ComboItems(dlg, kModeListIds[Index(k2B)]), std::vector<std::wstring>{L"ON/OFF 2-Button-Operation"});
  // The list has shrunk to one entry, so index 0 says nothing about the user's earlier choice of
  // 4; that is kept apart, in savedModeB.
  EXPECT_EQ(ComboSelection(dlg, kModeListIds[Index(k2B)]), 0);
  EXPECT_EQ(ui->State().Panels().savedModeB[1], 4);
}

TEST_F(LanguageSwitch, SameLanguageAgainKeepsEverything) {
  Select(kModeListIds[Index(k1A)], 4);
  Select(kSceneListIds[Index(k1A)], 9);
  Select(kAddressListIds[Index(k1B)], 33);
  Select(kGroupListIds[Index(k2A)], 7);
  ::SendDlgItemMessageW(dlg, kSliderIds[Index(k2B)], TBM_SETPOS, TRUE, 40);
  // Gives one string per list, slider and panel control of each side, so a single vector
  // comparison covers them all and a failure prints the differing entry.
  auto snapshot = [&] {
    std::vector<std::wstring> state;
    for (KeySide side : kKeySides) {
      for (const SideIds* lists : {&kModeListIds, &kSceneListIds, &kAddressListIds, &kGroupListIds}) {
        const int id = (*lists)[Index(side)];
        // Count, selection and text together: scene 9 of 1A in mode 4 gives "16:9:Gehe zu 9".
        state.push_back(std::to_wstring(test::ComboCount(dlg, id)) + L":" + std::to_wstring(ComboSelection(dlg, id)) +
                        L":" + ComboItem(dlg, id, ComboSelection(dlg, id)));
      }
      state.push_back(std::to_wstring(test::SliderPosition(dlg, kSliderIds[Index(side)])));
      for (const SideIds* kind : kPanelControlKinds) {
        state.push_back(test::Text(dlg, (*kind)[Index(side)]) +
                        (test::IsEnabled(dlg, (*kind)[Index(side)]) ? L"+" : L"-"));
      }
    }
    return state;
  };
  // The start fills every scene list; a switch keeps only those of scene
  // modes. From then on a switch to the same language changes nothing.
  SwitchTo(ID_LANGUAGE_GERMAN);
  const std::vector<std::wstring> before = snapshot();
  // Compared with its own earlier value, as the selections above may already have altered it.
  const int changed = ui->State().SettingsChanged();
  SwitchTo(ID_LANGUAGE_GERMAN);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(ui->State().SettingsChanged(), changed);
}

// The items follow the connection to a wall switch, not the dongle's handle:
// a connect that found no switch still holds the handle.
TEST_F(LanguageSwitch, FileItemsEnabledExactlyWhileASwitchIsConnected) {
  struct Case {
    bool holdsDongle;
    bool switchConnected;
    UINT command;
  };
  // The commands alternate, so every round is a real change of language, and each of the three
  // connection states is met once in either language.
  const Case cases[] = {{false, false, ID_LANGUAGE_ENGLISH}, {true, true, ID_LANGUAGE_GERMAN},
                        {true, true, ID_LANGUAGE_ENGLISH},   {true, false, ID_LANGUAGE_GERMAN},
                        {true, false, ID_LANGUAGE_ENGLISH},  {false, false, ID_LANGUAGE_GERMAN}};
  for (const Case& c : cases) {
    if (c.holdsDongle) {
      ASSERT_TRUE(ui->State().HoldDongle(c.switchConnected));
    }
    // The connection state is set before the switch, so the items must come out right in the menu
    // that the switch puts in place.
    SwitchTo(c.command);
    for (UINT item : {ID_FILE_SAVE_CONFIGURATION, ID_FILE_OPEN_CONFIGURATION}) {
      EXPECT_EQ((test::MenuItemState(dlg, item) & MF_DISABLED) == 0, c.switchConnected)
          << "item " << item << (c.holdsDongle ? " with" : " without") << " a dongle, "
          << (c.switchConnected ? "connected" : "not connected");
    }
    // Each round starts without a dongle, whatever the one before it held.
    ui->State().DropDongle();
  }
}

TEST_F(LanguageSwitch, NewMenuReplacesTheOldOneWithTheExitBitmap) {
  // The third switch replaces a menu that itself came from a switch, not only the one from the
  // start.
  for (UINT command : {ID_LANGUAGE_ENGLISH, ID_LANGUAGE_GERMAN, ID_LANGUAGE_ENGLISH}) {
    // The handle must be fetched before the switch, as the window then no longer refers to it.
    // Windows does not destroy a menu that SetMenu replaces, so the dialog has to.
    HMENU old = ::GetMenu(dlg);
    SwitchTo(command);
    HMENU menu = ::GetMenu(dlg);
    EXPECT_NE(menu, old);
    EXPECT_FALSE(::IsMenu(old)) << "the replaced menu was not destroyed";
    EXPECT_EQ(test::MenuPopupText(dlg, 0), command == ID_LANGUAGE_ENGLISH ? L"File" : L"Datei");
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_CHECKMARKS | MIIM_STATE;
    ASSERT_TRUE(::GetMenuItemInfoW(menu, ID_FILE_EXIT, FALSE, &info));
    EXPECT_NE(info.hbmpUnchecked, nullptr);
    // A handle can be non-null after its bitmap was deleted along with the old menu; GetObjectType
    // tells whether it still names a live bitmap.
    EXPECT_EQ(::GetObjectType(info.hbmpUnchecked), static_cast<DWORD>(OBJ_BITMAP)) << "the exit bitmap is gone";
    for (UINT item : {ID_LANGUAGE_GERMAN, ID_LANGUAGE_ENGLISH}) {
      EXPECT_FALSE(test::MenuItemState(dlg, item) & MF_CHECKED) << "language items carry no check mark";
    }
  }
}

TEST_F(LanguageSwitch, CaptionsAndLabelsChangeLanguage) {
  struct Expect {
    int id;
    const wchar_t* english;
    const wchar_t* german;
  };
  // Fixed ids stand beside ids taken per side, so captions from the side tables are covered as
  // well.
  const Expect expected[] = {{IDC_CONNECT, L"Connect", L"Verbinden"},
                             {IDC_CONNECTION_GROUP, L"Connection", L"Verbindung"},
                             {IDC_SWITCH_LABEL, L"DALI wall switch", L"Wandtaster DALI"},
                             {kFrameIds[Index(k2B)], L"Rocker 2 - B", L"Tastwippe 2 - B"},
                             {kValueLabelIds[Index(k2A)], L"Dim value:", L"Dimmwert:"},
                             {kRadioGroupIds[Index(k1B)], L"Group", L"Gruppe"},
                             {IDC_ONE_ROCKER, L"1 rocker", L"1 Tastwippe"}};
  for (UINT command : {ID_LANGUAGE_ENGLISH, ID_LANGUAGE_GERMAN}) {
    SwitchTo(command);
    for (const Expect& e : expected) {
      EXPECT_EQ(test::Text(dlg, e.id), command == ID_LANGUAGE_ENGLISH ? e.english : e.german) << "control " << e.id;
    }
  }
}

}  // namespace
}  // namespace tkr::test
