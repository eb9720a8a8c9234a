// The status line: icon, text and the unsaved-changes flag set by ShowStatus,
// and its text following a language switch.
#include <string>

#include <gtest/gtest.h>

#include "sim/simulator.h"
#include "tests/ui/dialog_harness.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {
namespace {

using test::Icon;

// These tests drive the real dialog through ShowStatus and language commands, then read the two
// status controls back from the window. Two of them also check m_settingsChanged, the flag that
// makes disconnecting and quitting ask first.
class StatusLine : public test::MainDialogTest {
 protected:
  // A fatal assertion here keeps the test body from running, since the German texts it expects
  // could not match.
  void SetUp() override {
    Start();
    // German texts: this executable runs with LC_ALL=de_DE.
    ASSERT_EQ(ui->dialog.m_languageId, 1031);
  }

  // A mismatch does not stop the remaining checks, and where tells which table row it came from.
  void ExpectLine(bool visible, Icon icon, const std::wstring& text, const std::string& where) {
    EXPECT_EQ(test::IsVisible(dlg, IDC_STATUS_ICON), visible) << where;
    EXPECT_EQ(test::IsVisible(dlg, IDC_STATUS_TEXT), visible) << where;
    EXPECT_EQ(ui->StatusIcon(), icon) << where;
    EXPECT_EQ(test::Text(dlg, IDC_STATUS_TEXT), text) << where;
  }
};

TEST_F(StatusLine, EachKindShowsItsIconTextAndFlag) {
  struct Case {
    int kind;
    int text;
    int flag;
    bool visible;
    Icon icon;
    std::wstring shown;
  };
  // The text index counts for success and error alone: 7 and -1 leave the text empty but keep the
  // icon, while the changed kind shows its one text even for index 9. An unknown kind such as 42
  // hides the line as StatusHidden does. The flag is stored whatever the kind.
  const Case cases[] = {
      {StatusSuccess, StatusTextRead, 0, true, Icon::Ok, L"Daten gelesen"},
      {StatusSuccess, StatusTextTransmitted, 0, true, Icon::Ok, L"Daten übertragen"},
      {StatusSuccess, 7, 0, true, Icon::Ok, L""},
      {StatusSuccess, -1, 0, true, Icon::Ok, L""},
      {StatusError, StatusTextRead, 0, true, Icon::Error, L"Daten gelesen"},
      {StatusError, StatusTextTransmitted, 1, true, Icon::Error, L"Daten übertragen"},
      {StatusChanged, StatusTextRead, 1, true, Icon::Changed, L"Änderungen vorgenommen"},
      {StatusChanged, StatusTextTransmitted, 1, true, Icon::Changed, L"Änderungen vorgenommen"},
      {StatusChanged, 9, 0, true, Icon::Changed, L"Änderungen vorgenommen"},
      {StatusHidden, StatusTextTransmitted, 0, false, Icon::None, L""},
      {StatusHidden, StatusTextRead, 1, false, Icon::None, L""},
      {42, StatusTextRead, 0, false, Icon::None, L""},
  };
  for (const Case& c : cases) {
    // From a line that shows something else, and a flag that differs.
    const int previousKind = c.kind == StatusChanged ? StatusSuccess : StatusChanged;
    // The icon set here differs from the expected one in every row, and 1 - flag swaps 0 and 1, so
    // a second call that did nothing would fail.
    ui->dialog.ShowStatus(previousKind, StatusTextTransmitted, 1 - c.flag);
    ui->dialog.ShowStatus(c.kind, c.text, c.flag);
    const std::string where = "ShowStatus(" + std::to_string(c.kind) + ", " + std::to_string(c.text) + ", " +
                              std::to_string(c.flag) + ")";
    ExpectLine(c.visible, c.icon, c.shown, where);
    EXPECT_EQ(ui->dialog.m_settingsChanged, c.flag) << where;
  }
}

TEST_F(StatusLine, HiddenLeavesNothingForTheNextKind) {
  ui->dialog.ShowStatus(StatusChanged, 0, 1);
  ui->dialog.ShowStatus(StatusHidden, 0, 0);
  // Index 5 has no text, so wording left over from the changed status would show up here.
  ui->dialog.ShowStatus(StatusSuccess, 5, 0);
  ExpectLine(true, Icon::Ok, L"", "success without text after hidden");
}

TEST_F(StatusLine, LanguageSwitchFetchesTheShownTextAgain) {
  struct Case {
    int kind;
    int text;
    bool visible;
    Icon icon;
    std::wstring english;
  };
  const Case cases[] = {
      {StatusSuccess, StatusTextTransmitted, true, Icon::Ok, L"Data transmitted"},
      {StatusSuccess, StatusTextRead, true, Icon::Ok, L"Data read"},
      {StatusChanged, 0, true, Icon::Changed, L"Changes made"},
      {StatusError, StatusTextTransmitted, true, Icon::Error, L"Data transmitted"},
  };
  for (const Case& c : cases) {
    // The round before ended in English; going back to German makes the next switch a real one.
    test::Command(ui->dialog, ID_LANGUAGE_GERMAN);
    ui->dialog.ShowStatus(c.kind, c.text, 1);
    test::Command(ui->dialog, ID_LANGUAGE_ENGLISH);
    const std::string where = "kind " + std::to_string(c.kind) + " text " + std::to_string(c.text);
    ExpectLine(c.visible, c.icon, c.english, where);
    EXPECT_EQ(ui->dialog.m_settingsChanged, 1) << where;
  }
}

// The text is not compared: an empty line matches no known status text, so the switch falls back
// to the data-read text and writes it into the hidden control.
TEST_F(StatusLine, HiddenLineStaysHiddenAcrossALanguageSwitch) {
  ui->dialog.ShowStatus(StatusSuccess, StatusTextRead, 0);
  ui->dialog.ShowStatus(StatusHidden, 0, 0);
  test::Command(ui->dialog, ID_LANGUAGE_ENGLISH);
  EXPECT_FALSE(test::IsVisible(dlg, IDC_STATUS_ICON));
  EXPECT_FALSE(test::IsVisible(dlg, IDC_STATUS_TEXT));
  EXPECT_EQ(test::StaticIcon(dlg, IDC_STATUS_ICON), nullptr);
}

}  // namespace
}  // namespace tkr
