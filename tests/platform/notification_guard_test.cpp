// The guard against a list view's notifications of changes made by code:
// setting a row's state sends LVN_ITEMCHANGED inside the call, exactly as a
// user's key or click does, so only the guard tells them apart.
#include <string>

#include <gtest/gtest.h>

#include "platform/notification_guard.h"
#include "tests/platform/list_view_dialog.h"
#include "tests/platform/test_dialog.h"

namespace tkr::test {
namespace {

class ListGuard : public OwnDialogTest<ListViewDialog> {
 protected:
  void SetUp() override {
    ASSERT_EQ(Dialog().rows.InsertColumn(0, L"Row", 100), 0);
    for (const wchar_t* text : {L"a", L"b", L"c"}) Dialog().rows.InsertItem(Dialog().rows.GetItemCount(), text);
    Dialog().changes.clear();
  }
  void SelectByCode(int row) { Dialog().rows.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED); }
  // Selects from code inside `scopes` nested quiet scopes.
  void SelectInside(int scopes, int row) {
    if (scopes == 0) {
      SelectByCode(row);
      return;
    }
    const win::NotificationGuard::Quiet quiet(Dialog().guard);
    SelectInside(scopes - 1, row);
  }
};

TEST_F(ListGuard, ChangesByCodeWhileQuietAreNoUserChanges) {
  struct Case {
    const char* name;
    int quietScopes;  // nested scopes held while the code selects
    int userChanges;
  };
  const Case cases[] = {{"not held", 0, 1}, {"held", 1, 0}, {"held twice", 2, 0}};
  for (const Case& c : cases) {
    Dialog().rows.SetItemState(-1, 0, LVIS_SELECTED);
    Dialog().changes.clear();
    SelectInside(c.quietScopes, 1);
    ASSERT_FALSE(Dialog().changes.empty()) << c.name << ": the list sent nothing to guard against";
    EXPECT_EQ(Dialog().changes.back().row, 1) << c.name;
    EXPECT_EQ(Dialog().changes.back().newState & LVIS_SELECTED, UINT{LVIS_SELECTED}) << c.name;
    EXPECT_EQ(Dialog().UserChanges(), c.userChanges) << c.name;
    EXPECT_FALSE(Dialog().guard.IsQuiet()) << c.name << ": still quiet after the scopes ended";
  }
}

TEST_F(ListGuard, AnInnerScopeThatEndsLeavesTheOuterQuiet) {
  const win::NotificationGuard::Quiet outer(Dialog().guard);
  { const win::NotificationGuard::Quiet inner(Dialog().guard); }
  EXPECT_TRUE(Dialog().guard.IsQuiet());
  SelectByCode(2);
  EXPECT_EQ(Dialog().UserChanges(), 0);
}

TEST_F(ListGuard, TheUsersKeysAreUserChanges) {
  {
    const win::NotificationGuard::Quiet quiet(Dialog().guard);
    Dialog().rows.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  ASSERT_EQ(Dialog().UserChanges(), 0);
  ::SetFocus(Dialog().rows);
  PressKey(Dialog(), Dialog().rows, VK_DOWN);
  EXPECT_EQ(Dialog().rows.GetNextItem(-1, LVNI_SELECTED), 1) << "the key did not move the selection";
  EXPECT_GE(Dialog().UserChanges(), 1);
  for (const ItemChange& change : Dialog().changes) {
    if (change.row == 1 && (change.newState & LVIS_SELECTED) != 0) {
      EXPECT_FALSE(change.quiet);
    }
  }
}

}  // namespace
}  // namespace tkr::test
