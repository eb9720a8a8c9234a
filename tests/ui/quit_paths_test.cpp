// Ending the main dialog, run modally through its own message loop: Enter
// never ends it; Escape, the close box and "Beenden" ask while changes are
// untransmitted and release the dongle when they end it.
#include <string>

#include <gtest/gtest.h>

#include "sim/simulator.h"
#include "tests/ui/dialog_harness.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

using enum KeySide;

using test::DialogState;
using test::kStillOpen;
using test::QuitPath;
using test::RunModal;

// The tests make their own modal dialogs on the simulator.
class QuitPaths : public test::MainDialogTest {
 protected:
  // Starts nothing but the simulator; each test builds its dialog on the stack from the
  // simulator's kit and runs it.
  void SetUp() override { StartSimulator(); }
};

// In a dialog Enter normally presses the default button, and without one it still arrives as IDOK,
// which would close the dialog. Both a focused control and no focused control are tried.
TEST_F(QuitPaths, EnterDoesNotEndTheDialog) {
  struct Case {
    const char* name;
    int focusId;  // 0: the dialog itself, no control focused
  };
  const Case cases[] = {{"no control focused", 0}, {"mode list focused", kModeListIds[Index(k1A)]}};
  for (const Case& c : cases) {
    CTKR20KonfiguratorDlg dialog(bareSimulator->Kit());
    // Has to live while the dialog runs, because it both answers message boxes and records them; a
    // question popping up unanswered would block the modal loop.
    test::MessageBoxAnswerer answerer;
    // The keys are posted, not sent: only messages that pass through the modal loop get the
    // dialog's keyboard handling, and that handling is what turns Enter into a command.
    const INT_PTR result = RunModal(dialog, {[&](HWND dlg) {
                                      HWND target = dlg;
                                      if (c.focusId != 0) {
                                        // A disabled window cannot take the focus, so the list is
                                        // enabled by hand whatever the dialog has done with it so
                                        // far.
                                        target = ::GetDlgItem(dlg, c.focusId);
                                        ::EnableWindow(target, TRUE);
                                      }
                                      ::SetFocus(target);
                                      ::PostMessageW(target, WM_KEYDOWN, VK_RETURN, 1);
                                      ::PostMessageW(target, WM_KEYUP, VK_RETURN, 0xC0000001);
                                    }});
    EXPECT_EQ(result, kStillOpen) << c.name << ": Enter ended the dialog";
    EXPECT_TRUE(answerer.Seen().empty()) << c.name;
  }
}

TEST_F(QuitPaths, AskOnlyWithUntransmittedChangesAndReleaseTheDongle) {
  struct PathCase {
    QuitPath path;
    const char* name;
    // What the modal run returns when this path ends the dialog. The menu item gives 0 where
    // Escape and the close box give IDCANCEL, so the paths can be told apart.
    INT_PTR endResult;
  };
  const PathCase paths[] = {
      {QuitPath::Escape, "Escape", IDCANCEL},
      {QuitPath::CloseBox, "close box", IDCANCEL},
      {QuitPath::ExitMenu, "Beenden", 0}};
  struct Case {
    int changed;
    bool holdsDongle;
    // Matters only where a question is asked; the rows without changes carry IDOK merely to fill
    // the field.
    int answer;
    bool asks;
    bool ends;
  };
  // Without changes the dialog ends at once, with or without a dongle. With changes the answer
  // alone decides, and a refusal must leave a held dongle alone.
  const Case cases[] = {
      {0, false, IDOK, false, true},
      {0, true, IDOK, false, true},
      {1, true, IDOK, true, true},
      {1, true, IDCANCEL, true, false},
      {1, false, IDCANCEL, true, false},
  };
  for (const PathCase& p : paths) {
    for (const Case& c : cases) {
      const std::string where = std::string(p.name) + ", changed " + std::to_string(c.changed) +
                                (c.holdsDongle ? ", dongle held" : ", no dongle") +
                                (c.answer == IDOK ? ", answer OK" : ", answer Cancel");
      // The close count is compared as an absolute number below, so closes from earlier rounds
      // have to be gone.
      bareSimulator->ClearLog();
      CTKR20KonfiguratorDlg dialog(bareSimulator->Kit());
      test::MessageBoxAnswerer answerer({c.answer});
      const INT_PTR result = RunModal(dialog, {[&](HWND dlg) {
                                        if (c.holdsDongle) {
                                          // A failing ASSERT leaves only this lambda. No quit is
                                          // posted then, and the run comes back with the dialog
                                          // still open.
                                          ASSERT_TRUE(DialogState(dialog).HoldDongle());
                                        }
                                        // Sets the mark directly instead of editing a panel, which
                                        // keeps the case independent of how edits are noticed.
                                        DialogState(dialog).SetSettingsChanged(c.changed);
                                        test::PostQuit(dlg, p.path, dlg);
                                      }});
      EXPECT_EQ(result, c.ends ? p.endResult : kStillOpen) << where;
      // An ASSERT because the box is accessed by index right below; with nothing recorded that
      // access would be out of range.
      ASSERT_EQ(answerer.Seen().size(), c.asks ? 1u : 0u) << where;
      if (c.asks) {
        const test::SeenMessageBox& box = answerer.Seen()[0];
        EXPECT_EQ(box.caption, L"Beenden") << where;
        EXPECT_EQ(box.text,
                  L"Wollen Sie das Programm wirklich beenden?\nDie Einstellungen wurden noch nicht übertragen.")
            << where;
        EXPECT_EQ(box.icon, static_cast<UINT>(MB_ICONINFORMATION)) << where;
        EXPECT_TRUE(box.hasCancel) << where;
      }
      // The dongle is closed only when there was one and the dialog really ended. With changes and
      // the answer Cancel, closes stays 0.
      const bool released = c.ends && c.holdsDongle;
      EXPECT_EQ(bareSimulator->Counts().closes, released ? 1 : 0) << where;
      // Null either because the end released it or because none was held in the first place; only
      // a refused quit leaves it set.
      EXPECT_EQ(DialogState(dialog).Dongle() == nullptr, c.ends || !c.holdsDongle) << where;
      // After a refused quit the dialog still holds the dongle, so it is let go here before the
      // next round.
      DialogState(dialog).DropDongle();
    }
  }
}

// The first Escape belongs to the open list. Only if the list ignored it would the dialog see it
// and start its quit question.
TEST_F(QuitPaths, EscapeWithAnOpenListOnlyClosesTheList) {
  CTKR20KonfiguratorDlg dialog(bareSimulator->Kit());
  test::MessageBoxAnswerer answerer;
  // Both flags start at the opposite of what is expected, so a step that never ran shows up as a
  // failure.
  bool droppedBefore = false;
  bool droppedAfter = true;
  const INT_PTR result = RunModal(dialog, {[&](HWND dlg) {
                                             ASSERT_TRUE(DialogState(dialog).HoldDongle());
                                             // With changes marked, an Escape that got through to
                                             // the dialog would raise the question, and the
                                             // answerer would record it.
                                             DialogState(dialog).SetSettingsChanged(1);
                                             HWND list = ::GetDlgItem(dlg, kSceneListIds[Index(k2A)]);
                                             ::EnableWindow(list, TRUE);
                                             ::SetFocus(list);
                                             ::SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
                                             droppedBefore = ::SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != 0;
                                             ::PostMessageW(list, WM_KEYDOWN, VK_ESCAPE, 1);
                                           },
                                           [&](HWND dlg) {
                                             // Read in a second step because the Escape was only
                                             // posted: the loop has to deliver it before the list
                                             // can have closed.
                                             droppedAfter = ::SendDlgItemMessageW(dlg, kSceneListIds[Index(k2A)],
                                                                                  CB_GETDROPPEDSTATE, 0, 0) != 0;
                                           }});
  // Without an open list the key would go down the ordinary quit path, and the expectations below
  // would say nothing about lists.
  ASSERT_TRUE(droppedBefore) << "the list did not open";
  EXPECT_FALSE(droppedAfter) << "the list is still open";
  EXPECT_EQ(result, kStillOpen);
  EXPECT_TRUE(answerer.Seen().empty());
  EXPECT_EQ(bareSimulator->Counts().closes, 0);
  EXPECT_NE(DialogState(dialog).Dongle(), nullptr);
  DialogState(dialog).DropDongle();
}

}  // namespace
}  // namespace tkr::test
