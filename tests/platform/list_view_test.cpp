// The list view wrapper: a list that keeps its rows holds what it is given
// (texts of any length, columns, selection), and a virtual list holds only a
// number of rows and asks the dialog for the cells it shows or is asked for,
// so a list of a hundred thousand rows costs nothing until it is shown.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/list_view.h"
#include "tests/platform/list_view_dialog.h"
#include "tests/platform/test_dialog.h"

namespace tkr::test {
namespace {

using Texts = std::vector<std::wstring>;

class ListView : public OwnDialogTest<ListViewDialog> {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can rely on both lists
  // being bound and having columns 0 to 2.
  void SetUp() override {
    ASSERT_NE(Dialog().rows.GetSafeHwnd(), nullptr);
    ASSERT_NE(Dialog().virtualRows.GetSafeHwnd(), nullptr);
    for (const win::CListCtrl* list : {&Dialog().rows, &Dialog().virtualRows}) {
      ASSERT_EQ(list->InsertColumn(0, L"Row", 60), 0);
      ASSERT_EQ(list->InsertColumn(1, L"Place", 80), 1);
      ASSERT_EQ(list->InsertColumn(2, L"Note", 80), 2);
    }
  }
  // Reads cell by cell through the wrapper, so on the virtual list it would ask the dialog once or
  // more for each row.
  Texts Column(const win::CListCtrl& list, int column) const {
    Texts texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, column));
    return texts;
  }
  // Appends, because the current item count is the index just past the last row. Column 1 is set
  // through the index InsertItem returned; column 2 stays empty, which AListKeepsItsRowsAndCells
  // relies on.
  void Fill(const Texts& firstColumn) {
    for (const std::wstring& text : firstColumn) {
      const int row = Dialog().rows.InsertItem(Dialog().rows.GetItemCount(), text);
      Dialog().rows.SetItemText(row, 1, text + L" place");
    }
  }
};

TEST_F(ListView, AListKeepsItsRowsAndCells) {
  const win::CListCtrl& list = Dialog().rows;
  Fill({L"a", L"b", L"c"});
  const std::wstring longText(1000, L'x');  // longer than any first guess of a buffer
  ASSERT_TRUE(list.SetItemText(2, 2, longText));
  EXPECT_EQ(list.GetItemCount(), 3);
  EXPECT_EQ(Column(list, 0), (Texts{L"a", L"b", L"c"}));
  EXPECT_EQ(Column(list, 1), (Texts{L"a place", L"b place", L"c place"}));
  EXPECT_EQ(Column(list, 2), (Texts{L"", L"", longText}));
  EXPECT_EQ(list.InsertItem(1, L"between"), 1);
  EXPECT_EQ(Column(list, 0), (Texts{L"a", L"between", L"b", L"c"}));
  ASSERT_TRUE(list.DeleteItem(0));
  EXPECT_EQ(Column(list, 0), (Texts{L"between", L"b", L"c"}));
  EXPECT_EQ(list.GetItemText(7, 0), L"") << "a row the list does not have";
  ASSERT_TRUE(list.DeleteAllItems());
  EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(ListView, SelectionIsSetAndFoundByRow) {
  const win::CListCtrl& list = Dialog().rows;
  Fill({L"a", L"b", L"c", L"d"});
  // The search begins after the given row, so -1 starts at the top; a result of -1 means no such
  // row. With rows 1 and 3 selected below, starting at -1 finds 1 and starting at 1 finds 3.
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
  ASSERT_TRUE(list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
  ASSERT_TRUE(list.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
  EXPECT_EQ(list.GetSelectedCount(), 2);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
  EXPECT_EQ(list.GetNextItem(1, LVNI_SELECTED), 3);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 3);
  EXPECT_EQ(list.GetItemState(3, LVIS_SELECTED | LVIS_FOCUSED), UINT{LVIS_SELECTED | LVIS_FOCUSED});
  EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), 0u);
  // Row -1 addresses all rows at once; state 0 under the mask LVIS_SELECTED clears the selection
  // bit and no other.
  ASSERT_TRUE(list.SetItemState(-1, 0, LVIS_SELECTED)) << "every row";
  EXPECT_EQ(list.GetSelectedCount(), 0);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
}

TEST_F(ListView, AVirtualListAsksTheDialogForEachCell) {
  const win::CListCtrl& list = Dialog().virtualRows;
  ASSERT_TRUE(list.SetItemCount(100000));
  EXPECT_EQ(list.GetItemCount(), 100000);
  // Emptied so that the comparison below sees only what GetItemText caused: a short text takes
  // exactly one question.
  Dialog().asked.clear();
  EXPECT_EQ(list.GetItemText(54321, 1), L"54321/1");
  EXPECT_EQ(Dialog().asked, (std::vector<AskedCell>{{54321, 1}}));
  EXPECT_EQ(list.GetItemText(99999, 0), L"99999/0");
  // Longer than the list's first buffer: asked again with more room, never cut.
  EXPECT_EQ(list.GetItemText(1, 2), std::wstring(300, L'b'));
}

TEST_F(ListView, AVirtualListAsksOnlyForTheRowsItShows) {
  const win::CListCtrl& list = Dialog().virtualRows;
  // Emptied before the count is set, so a question asked while setting the count or scrolling is
  // also held to the visible range.
  Dialog().asked.clear();
  ASSERT_TRUE(list.SetItemCount(100000));
  ASSERT_TRUE(list.EnsureVisible(50000, false));
  // Invalidating and then updating makes the list paint now, and painting is what makes it ask for
  // cells.
  list.Invalidate();
  ::UpdateWindow(list);
  Pump(&Dialog());
  const int top = list.GetTopIndex();
  const int perPage = list.GetCountPerPage();
  ASSERT_GT(perPage, 0);
  EXPECT_LE(top, 50000);
  EXPECT_GE(top + perPage, 50000);
  // Without this check an empty record would let the loop below pass without testing anything.
  ASSERT_FALSE(Dialog().asked.empty()) << "the list drew no row";
  for (const AskedCell& cell : Dialog().asked) {
    EXPECT_GE(cell.row, top) << "column " << cell.column;
    // The page count covers only fully visible rows, so one more, partly visible, is allowed: with
    // top 49990 and 10 per page, full rows end at 49999 and row 50000 may still be asked for.
    EXPECT_LE(cell.row, top + perPage) << "column " << cell.column;
  }
}

// What a virtual list's parent puts into the list's buffer.
TEST(AnswerItemText, FillsTheBufferCutToFitAndOnlyWhenTextIsAsked) {
  struct Case {
    const char* name;
    UINT mask;
    int room;  // cchTextMax
    std::wstring text;
    std::wstring expected;
  };
  // The room includes the terminating null: room 4 holds "abc" whole and cuts "abcdef" to "abc".
  // With room 0 not even a null may be written, so the old content has to survive, as it does when
  // the mask asks for no text.
  const Case cases[] = {
      {"fits", LVIF_TEXT, 16, L"54321/1", L"54321/1"},
      {"just fits", LVIF_TEXT, 4, L"abc", L"abc"},
      {"cut", LVIF_TEXT, 4, L"abcdef", L"abc"},
      {"empty", LVIF_TEXT, 4, L"", L""},
      {"no room", LVIF_TEXT, 0, L"abc", L"untouched"},
      {"text not asked", LVIF_IMAGE, 16, L"abc", L"untouched"},
  };
  for (const Case& c : cases) {
    std::wstring buffer = L"untouched";
    // Larger than any room in the cases. The old text at the front shows whether anything was
    // written, and the nulls behind it end the string for the comparison through c_str.
    buffer.resize(32, L'\0');
    NMLVDISPINFOW info{};
    info.item.mask = c.mask;
    info.item.pszText = buffer.data();
    info.item.cchTextMax = c.room;
    win::AnswerItemText(info, c.text);
    EXPECT_EQ(std::wstring(buffer.c_str()), c.expected) << c.name;
  }
  // pszText stays null from the initialization while mask and room both ask for text. There is no
  // expectation to check; the call only has to return.
  NMLVDISPINFOW noBuffer{};
  noBuffer.item.mask = LVIF_TEXT;
  noBuffer.item.cchTextMax = 16;
  win::AnswerItemText(noBuffer, L"abc");  // must not write through null
}

}  // namespace
}  // namespace tkr::test
