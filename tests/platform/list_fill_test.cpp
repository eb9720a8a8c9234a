// Filling drop-down lists: ReplaceItems touches only the entries that differ
// and keeps the selection; AppendToLists adds text by text to all lists with
// their drawing suspended.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/list_fill.h"
#include "tests/platform/test_dialog.h"

namespace tkr::test {
namespace {

using Texts = std::vector<std::wstring>;

class ListFill : public PlatformDialogTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_list.BindControl(Control(IDC_LIST)));
    ASSERT_TRUE(m_other.BindControl(Control(IDC_OTHER_LIST)));
  }
  // Selects last, since the index must name an entry already added; -1 leaves nothing selected.
  void Fill(const win::CComboBox& list, const Texts& texts, int selected) const {
    list.ResetContent();
    for (const std::wstring& text : texts) list.AddString(text);
    list.SetCurSel(selected);
  }

  win::CComboBox m_list;
  win::CComboBox m_other;
};

TEST_F(ListFill, ReplaceItemsTouchesOnlyWhatDiffersAndKeepsTheSelection) {
  struct Case {
    const char* name;
    Texts before;
    int selected;
    Texts texts;
    int replaced;  // entries deleted and inserted again
    int resets;    // the list emptied and filled anew
    int selectedAfter;
  };
  // With an equal number of texts, only differing entries are exchanged: in "one other text" entry
  // 1 is deleted and inserted once, and selection 2 stays. With a different number, the list is
  // emptied and refilled even where the first texts agree, and the selection is lost (-1).
  const Case cases[] = {
      {"the same texts", {L"a", L"b", L"c"}, 1, {L"a", L"b", L"c"}, 0, 0, 1},
      {"one other text", {L"a", L"b", L"c"}, 2, {L"a", L"x", L"c"}, 1, 0, 2},
      {"the selected text is another", {L"a", L"b", L"c"}, 1, {L"a", L"x", L"c"}, 1, 0, 1},
      {"every text another", {L"a", L"b", L"c"}, 0, {L"x", L"y", L"z"}, 3, 0, 0},
      {"nothing selected", {L"a", L"b"}, -1, {L"x", L"b"}, 1, 0, -1},
      {"more texts", {L"a", L"b"}, 1, {L"a", L"b", L"c"}, 0, 1, -1},
      {"fewer texts", {L"a", L"b", L"c"}, 0, {L"a"}, 0, 1, -1},
      {"into an empty list", {}, -1, {L"a", L"b"}, 0, 1, -1},
  };
  for (const Case& c : cases) {
    Fill(m_list, c.before, c.selected);
    // Created after Fill, whose own ResetContent would otherwise be counted, and anew for each
    // case so the counts start at zero.
    SentMessages sent({CB_DELETESTRING, CB_INSERTSTRING, CB_RESETCONTENT});
    win::ReplaceItems(m_list, c.texts);
    EXPECT_EQ(ComboItems(Dlg(), IDC_LIST), c.texts) << c.name;
    EXPECT_EQ(m_list.GetCurSel(), c.selectedAfter) << c.name;
    EXPECT_EQ(sent.Count(m_list, CB_DELETESTRING), c.replaced) << c.name;
    EXPECT_EQ(sent.Count(m_list, CB_INSERTSTRING), c.replaced) << c.name;
    EXPECT_EQ(sent.Count(m_list, CB_RESETCONTENT), c.resets) << c.name;
  }
}

TEST_F(ListFill, AppendToListsGivesEachTextToAllListsBeforeTheNext) {
  // One list starts with a selected entry and the other empty, to show that appending neither
  // clears a list nor moves its selection.
  Fill(m_list, {L"kept"}, 0);
  Fill(m_other, {}, -1);
  const win::CComboBox* const lists[] = {&m_list, &m_other};
  const Texts texts = {L"x", L"y"};
  SentMessages sent({CB_ADDSTRING, WM_SETREDRAW});
  win::AppendToLists(lists, texts);

  EXPECT_EQ(ComboItems(Dlg(), IDC_LIST), (Texts{L"kept", L"x", L"y"}));
  EXPECT_EQ(ComboItems(Dlg(), IDC_OTHER_LIST), (Texts{L"x", L"y"}));
  EXPECT_EQ(m_list.GetCurSel(), 0) << "the selection moved";
  const HWND list = m_list;
  const HWND other = m_other;
  // Drawing is switched off for both lists before the first text and on again after the last.
  // Between them "x" goes to list and other, then "y" to both. The third value is the redraw flag
  // for WM_SETREDRAW; for CB_ADDSTRING it is 0 and does not tell the text, which the ComboItems
  // checks above cover.
  const std::vector<SentMessage> expected = {
      {list, WM_SETREDRAW, FALSE}, {other, WM_SETREDRAW, FALSE}, {list, CB_ADDSTRING, 0}, {other, CB_ADDSTRING, 0},
      {list, CB_ADDSTRING, 0},     {other, CB_ADDSTRING, 0},
      {list, WM_SETREDRAW, TRUE},  {other, WM_SETREDRAW, TRUE}};
  std::vector<SentMessage> toTheLists;  // not those a list passes on to its drop-down
  for (const SentMessage& m : sent.All()) {
    if (m.window == list || m.window == other) toTheLists.push_back(m);
  }
  EXPECT_EQ(toTheLists, expected);
}

}  // namespace
}  // namespace tkr::test
