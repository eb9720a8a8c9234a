// The status line: icon, text and the unsaved-changes flag set by ShowStatus,
// and its text following a language switch.
#include <string>

#include <gtest/gtest.h>

#include "sim/simulator.h"
#include "tests/ui/dialog_harness.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

using test::Icon;

// Starts the dialog afresh for each test and stops the test at once unless it came up in German,
// because the expected texts below are German until a test switches the language.
class StatusLine : public test::MainDialogTest {
 protected:
  void SetUp() override {
    Start();
    // German texts: this executable runs with LC_ALL=de_DE.
    ASSERT_EQ(ui->dialog.Language(), UiLanguage::German);
  }

  // Checks the four visible properties together. `where` goes into each failure message, since the
  // callers' loops would otherwise report every case from the same lines.
  void ExpectLine(bool visible, Icon icon, const std::wstring& text, const std::string& where) {
    EXPECT_EQ(test::IsVisible(dlg, IDC_STATUS_ICON), visible) << where;
    EXPECT_EQ(test::IsVisible(dlg, IDC_STATUS_TEXT), visible) << where;
    EXPECT_EQ(ui->StatusIcon(), icon) << where;
    EXPECT_EQ(test::Text(dlg, IDC_STATUS_TEXT), text) << where;
  }
};

// Indexed by the enum's value, so the names must stand in the order of StatusKind; a new kind
// needs its name at the matching place.
std::string NameOf(StatusKind kind) {
  constexpr const char* kNames[] = {"Hidden", "DataRead", "DataTransmitted", "ChangesMade"};
  return kNames[static_cast<int>(kind)];
}

TEST_F(StatusLine, EachKindShowsItsIconTextAndFlag) {
  struct Case {
    StatusKind kind;
    int flag;
    bool visible;
    Icon icon;
    std::wstring shown;
  };
  const Case cases[] = {
      {StatusKind::DataRead, 0, true, Icon::Ok, L"Daten gelesen"},
      {StatusKind::DataTransmitted, 0, true, Icon::Ok, L"Daten übertragen"},
      {StatusKind::ChangesMade, 1, true, Icon::Changed, L"Änderungen vorgenommen"},
      {StatusKind::Hidden, 0, false, Icon::None, L""},
  };
  for (const Case& c : cases) {
    // From a line that shows something else, and a flag that differs.
    const StatusKind previous =
        c.kind == StatusKind::ChangesMade ? StatusKind::DataTransmitted : StatusKind::ChangesMade;
    // ChangesMade is reached from DataTransmitted, so its flag has to go from 0 to 1; the other
    // three start from ChangesMade, so theirs has to fall from 1 to 0. A ShowStatus that left the
    // flag alone would fail in each case.
    ui->State().ShowStatus(previous);
    ui->State().ShowStatus(c.kind);
    const std::string where = "ShowStatus(" + NameOf(c.kind) + ") after " + NameOf(previous);
    ExpectLine(c.visible, c.icon, c.shown, where);
    EXPECT_EQ(ui->State().SettingsChanged(), c.flag) << where;
    EXPECT_EQ(ui->State().Status(), c.kind) << where;
  }
}

TEST_F(StatusLine, HiddenLeavesNothingForTheNextKind) {
  // ChangesMade differs from DataRead in both icon and text, so a leftover of either would show in
  // the last check.
  ui->State().ShowStatus(StatusKind::ChangesMade);
  ui->State().ShowStatus(StatusKind::Hidden);
  ExpectLine(false, Icon::None, L"", "hidden after changes made");
  ui->State().ShowStatus(StatusKind::DataRead);
  ExpectLine(true, Icon::Ok, L"Daten gelesen", "data read after hidden");
}

TEST_F(StatusLine, LanguageSwitchFetchesTheShownTextAgain) {
  struct Case {
    StatusKind kind;
    Icon icon;
    std::wstring english;
  };
  const Case cases[] = {
      {StatusKind::DataTransmitted, Icon::Ok, L"Data transmitted"},
      {StatusKind::DataRead, Icon::Ok, L"Data read"},
      {StatusKind::ChangesMade, Icon::Changed, L"Changes made"},
  };
  for (const Case& c : cases) {
    // The round before left the dialog in English; without going back to German, the switch below
    // would change nothing from the second case on.
    test::Command(ui->dialog, ID_LANGUAGE_GERMAN);
    ui->State().ShowStatus(c.kind);
    // Read before the switch: 1 for ChangesMade, 0 for the other two. Fetching the text again must
    // not touch it.
    const int flag = ui->State().SettingsChanged();
    test::Command(ui->dialog, ID_LANGUAGE_ENGLISH);
    const std::string where = NameOf(c.kind);
    ExpectLine(true, c.icon, c.english, where);
    EXPECT_EQ(ui->State().SettingsChanged(), flag) << where;
  }
}

TEST_F(StatusLine, HiddenLineStaysHiddenAcrossALanguageSwitch) {
  ui->State().ShowStatus(StatusKind::DataRead);
  ui->State().ShowStatus(StatusKind::Hidden);
  test::Command(ui->dialog, ID_LANGUAGE_ENGLISH);
  EXPECT_FALSE(test::IsVisible(dlg, IDC_STATUS_ICON));
  EXPECT_FALSE(test::IsVisible(dlg, IDC_STATUS_TEXT));
  // An invisible control could still hold the old icon, so the control itself is asked as well.
  EXPECT_EQ(test::StaticIcon(dlg, IDC_STATUS_ICON), nullptr);
}

}  // namespace
}  // namespace tkr::test
