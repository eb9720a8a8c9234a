// The list views' test dialog: a list that keeps its rows and a virtual one
// whose cells the dialog answers, with a record of what each list asked and
// told it.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <string>
#include <vector>

#include "platform/command_table.h"
#include "platform/dialog.h"
#include "platform/list_view.h"
#include "platform/notification_guard.h"
#include "tests/platform/test_dialog_ids.h"

namespace tkr::test {

struct AskedCell {
  int row;
  int column;
  bool operator==(const AskedCell&) const = default;
};

// One LVN_ITEMCHANGED of the kept list: which row, the state before and after,
// and whether the guard was quiet then.
struct ItemChange {
  int row;
  UINT oldState;
  UINT newState;
  bool quiet;
};

class ListViewDialog : public win::CDialog {
 public:
  ListViewDialog() : win::CDialog(IDD_LIST_VIEW_TEST) {}

  // The virtual list's cell texts: "row/column"; column 2 holds a long text.
  static std::wstring CellText(int row, int column) {
    if (column == 2) return std::wstring(300, static_cast<wchar_t>(L'a' + row % 26));
    return std::to_wstring(row) + L"/" + std::to_wstring(column);
  }

  win::CListCtrl rows;
  win::CListCtrl virtualRows;
  win::NotificationGuard guard;
  std::vector<AskedCell> asked;
  std::vector<ItemChange> changes;

  // Changes the user made (seen while the guard was not quiet).
  int UserChanges() const {
    int count = 0;
    for (const ItemChange& change : changes) count += change.quiet ? 0 : 1;
    return count;
  }

 protected:
  void DoDataExchange(win::CDataExchange& dx) override {
    win::DDX_Control(dx, IDC_ROWS, rows);
    win::DDX_Control(dx, IDC_VIRTUAL_ROWS, virtualRows);
  }
  bool OnMessage(UINT message, WPARAM, LPARAM l, LRESULT& result) override {
    return message == WM_NOTIFY && win::DispatchNotify(*this, kNotifications, l, result);
  }

 private:
  LRESULT OnCellAsked(NMHDR& header) {
    auto& info = reinterpret_cast<NMLVDISPINFOW&>(header);
    asked.push_back({info.item.iItem, info.item.iSubItem});
    win::AnswerItemText(info, CellText(info.item.iItem, info.item.iSubItem));
    return 0;
  }
  LRESULT OnRowChanged(NMHDR& header) {
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    changes.push_back({change.iItem, change.uOldState, change.uNewState, guard.IsQuiet()});
    return 0;
  }

  static constexpr std::array<win::NotifyEntry<ListViewDialog>, 2> kNotifications = {{
      {IDC_VIRTUAL_ROWS, LVN_GETDISPINFOW, &ListViewDialog::OnCellAsked},
      {IDC_ROWS, LVN_ITEMCHANGED, &ListViewDialog::OnRowChanged},
  }};
};

}  // namespace tkr::test
