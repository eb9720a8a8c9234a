// The command tables: a click, the menu item and the accelerator of an id
// reach its handler; a notification reaches only the entry of its code; one
// entry serves a row of like controls with their index; a handler of a base
// class serves in the derived dialog's table; and a second dialog class has
// tables of its own with the same dispatch. What no entry names is left to
// the dialog's default handling.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/command_table.h"
#include "tests/platform/test_dialog.h"

namespace tkr::test {
namespace {

using Calls = std::vector<std::string>;

// A non-zero code, unlike BN_CLICKED, which is 0; the same value goes into the table entry and the
// hand-made headers, so the two agree.
constexpr UINT kNoteCode = NM_CLICK;
// Must differ from 0, the answer the tests expect for a notification no entry takes; otherwise a
// lost result would go unnoticed.
constexpr LRESULT kNoteAnswer = 42;

class CommandBase : public win::CDialog {
 public:
  CommandBase() : win::CDialog(IDD_PLATFORM_TEST) {}
  Calls calls;

 protected:
  // Protected, so the derived table has to name it as &CommandDialog::OnHelp; &CommandBase::OnHelp
  // would not compile there. The pointer's type still belongs to CommandBase, so the table entry
  // must accept a base class's member.
  void OnHelp() { calls.push_back("help"); }
};

class CommandDialog : public CommandBase {
 protected:
  bool OnMessage(UINT message, WPARAM w, LPARAM l, LRESULT& result) override {
    // result is handed on so that OnNote's return value becomes the answer to the message.
    // Returning false leaves the notification to the default handling.
    if (message == WM_NOTIFY) return win::DispatchNotify(*this, kNotes, l, result);
    if (message != WM_COMMAND) return false;
    // The second table is tried only when the first did not take the command, so at most one of
    // the two calls serves it. When both decline, the return is false and the dialog's default
    // handling follows.
    return win::DispatchCommand(*this, kCommands, w, l) || win::DispatchCommand(*this, kRadios, w, l);
  }

 private:
  void OnFirst() { calls.push_back("first"); }
  void OnSecond() { calls.push_back("second"); }
  void OnListChanged() { calls.push_back("list"); }
  // The index is the place in kRadioIds, not the control's number: IDC_RADIO_C, the third there,
  // is recorded as "radio 2".
  void OnRadio(std::size_t index) { calls.push_back("radio " + std::to_string(index)); }
  LRESULT OnNote(NMHDR& header) {
    calls.push_back("note from " + std::to_string(header.idFrom));
    return kNoteAnswer;
  }

  // The handlers have to be declared above the tables: the initializer of a static member sees
  // only what the class has declared so far. OnMessage may use the tables before they appear,
  // since a member function's body sees the whole class. The array's count is written out and has
  // to grow with the entries.
  static constexpr std::array<win::CommandEntry<CommandDialog>, 4> kCommands = {{
      {IDC_BUTTON_1, BN_CLICKED, &CommandDialog::OnFirst},
      {IDC_BUTTON_2, BN_CLICKED, &CommandDialog::OnSecond},
      {IDC_LIST, CBN_SELCHANGE, &CommandDialog::OnListChanged},
      {IDHELP, BN_CLICKED, &CommandDialog::OnHelp},
  }};
  // The order here decides the index OnRadio gets. IDC_RADIO_D is left out on purpose of the
  // tests, which expect a click on it to call nothing.
  static constexpr std::array<int, 3> kRadioIds = {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C};
  static constexpr std::array<win::IndexedCommandEntry<CommandDialog>, 1> kRadios = {{
      {kRadioIds, BN_CLICKED, &CommandDialog::OnRadio},
  }};
  // Both id and code have to match; the notification test misses each of them in turn.
  static constexpr std::array<win::NotifyEntry<CommandDialog>, 1> kNotes = {{
      {IDC_BUTTON_2, kNoteCode, &CommandDialog::OnNote},
  }};
};

// Another dialog class: its own table, the same dispatch.
class OtherDialog : public win::CDialog {
 public:
  OtherDialog() : win::CDialog(IDD_PLATFORM_TEST) {}
  int seconds = 0;

 protected:
  bool OnMessage(UINT message, WPARAM w, LPARAM l, LRESULT&) override {
    return message == WM_COMMAND && win::DispatchCommand(*this, kCommands, w, l);
  }

 private:
  void OnSecond() { ++seconds; }
  // Names the same IDC_BUTTON_2 as CommandDialog's table but a handler of this class, so a click
  // shows which class's table was used.
  static constexpr std::array<win::CommandEntry<OtherDialog>, 1> kCommands = {{
      {IDC_BUTTON_2, BN_CLICKED, &OtherDialog::OnSecond},
  }};
};

class Commands : public OwnDialogTest<CommandDialog> {
 protected:
  // A WM_COMMAND as the control `id` (or, with no control, a menu item or
  // accelerator) sends it.
  void Send(int id, UINT code, bool fromControl) {
    // A zero lParam is what marks a menu item or accelerator; a control passes its window handle.
    // SendMessageW returns only after the dialog has handled the message, so calls can be compared
    // right after Send.
    const LPARAM control = fromControl ? reinterpret_cast<LPARAM>(Control(id)) : 0;
    ::SendMessageW(Dlg(), WM_COMMAND, MAKEWPARAM(id, code), control);
  }
};

TEST_F(Commands, EachCommandReachesTheHandlerOfItsIdAndCode) {
  struct Case {
    const char* name;
    int id;
    UINT code;
    bool fromControl;
    Calls expected;
  };
  // A menu item sends code 0, which equals BN_CLICKED, and an accelerator sends 1, yet both have
  // to reach a BN_CLICKED entry. The two cases with IDC_BUTTON_2 and code 1 differ only in lParam:
  // without a control it runs OnSecond, from the control it runs nothing.
  const Case cases[] = {
      {"a button's click", IDC_BUTTON_1, BN_CLICKED, true, {"first"}},
      {"a menu item", IDC_BUTTON_2, 0, false, {"second"}},
      {"an accelerator", IDC_BUTTON_2, 1, false, {"second"}},
      {"another code of the button", IDC_BUTTON_1, BN_SETFOCUS, true, {}},
      {"a list's changed selection", IDC_LIST, CBN_SELCHANGE, true, {"list"}},
      {"a list's other notification", IDC_LIST, CBN_DROPDOWN, true, {}},
      {"code 1 from a control is no accelerator", IDC_BUTTON_2, 1, true, {}},
      {"a base class's handler", IDHELP, BN_CLICKED, false, {"help"}},
      {"the first of a row of radios", IDC_RADIO_A, BN_CLICKED, true, {"radio 0"}},
      {"the last of a row of radios", IDC_RADIO_C, BN_CLICKED, true, {"radio 2"}},
      {"a radio outside the row", IDC_RADIO_D, BN_CLICKED, true, {}},
      {"an id no entry names", IDC_OTHER_LIST, CBN_SELCHANGE, true, {}},
  };
  for (const Case& c : cases) {
    // The dialog is shared by all cases, so the record is emptied before each one.
    Dialog().calls.clear();
    Send(c.id, c.code, c.fromControl);
    EXPECT_EQ(Dialog().calls, c.expected) << c.name;
  }
}

TEST_F(Commands, AClickOnTheControlItselfIsDispatched) {
  Click(Dialog(), IDC_BUTTON_2);
  // The middle radio, index 1, which the table of cases above leaves out.
  Click(Dialog(), IDC_RADIO_B);
  EXPECT_EQ(Dialog().calls, (Calls{"second", "radio 1"}));
}

TEST_F(Commands, ANotificationGivesItsHandlersAnswer) {
  NMHDR note{Control(IDC_BUTTON_2), IDC_BUTTON_2, kNoteCode};
  EXPECT_EQ(::SendMessageW(Dlg(), WM_NOTIFY, IDC_BUTTON_2, reinterpret_cast<LPARAM>(&note)), kNoteAnswer);
  EXPECT_EQ(Dialog().calls, Calls{"note from " + std::to_string(IDC_BUTTON_2)});
  // Each of these two headers differs from the entry in one part only: the right control with
  // another code, then the right code from another control. Both get 0, and the record keeps the
  // single call of the first note.
  NMHDR otherCode{Control(IDC_BUTTON_2), IDC_BUTTON_2, NM_DBLCLK};
  NMHDR otherControl{Control(IDC_BUTTON_1), IDC_BUTTON_1, kNoteCode};
  EXPECT_EQ(::SendMessageW(Dlg(), WM_NOTIFY, IDC_BUTTON_2, reinterpret_cast<LPARAM>(&otherCode)), 0);
  EXPECT_EQ(::SendMessageW(Dlg(), WM_NOTIFY, IDC_BUTTON_1, reinterpret_cast<LPARAM>(&otherControl)), 0);
  EXPECT_EQ(Dialog().calls.size(), 1u);
}

TEST_F(Commands, WhatNoEntryNamesKeepsTheDefaultHandling) {
  // No table holds IDCANCEL, so OnMessage returns false and the default handling ends the dialog
  // with that id as its result.
  Send(IDCANCEL, BN_CLICKED, false);
  EXPECT_TRUE(Dialog().HasEnded());
  EXPECT_EQ(Dialog().GetResult(), IDCANCEL);
  EXPECT_TRUE(Dialog().calls.empty());
}

TEST(CommandTables, ASecondDialogClassHasTablesOfItsOwn) {
  Modeless<OtherDialog> other;
  ASSERT_TRUE(other.created);
  Click(other.dialog, IDC_BUTTON_2);
  // CommandDialog has an entry for this button and OtherDialog has none, so seconds has to stay at
  // 1.
  Click(other.dialog, IDC_BUTTON_1);
  EXPECT_EQ(other.dialog.seconds, 1);
}

}  // namespace
}  // namespace tkr::test
