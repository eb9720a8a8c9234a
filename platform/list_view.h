// A thin wrapper of the list view (SysListView32) in report view: each method
// sends one message. Like the other control wrappers it holds only the
// control's HWND and never owns the window.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "platform/window.h"

namespace tkr::win {

class CListCtrl : public CWnd {
 public:
  DWORD SetExtendedStyle(DWORD mask, DWORD style) const {
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, mask, style));
  }
  // Returns the new column's index, -1 on failure.
  int InsertColumn(int index, const std::wstring& heading, int width, int format = LVCFMT_LEFT) const;
  bool DeleteColumn(int column) const { return SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column)) != FALSE; }
  int GetColumnWidth(int column) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, column)); }
  bool SetColumnWidth(int column, int width) const {
    return SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(width, 0)) != FALSE;
  }

  int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
  // A list that keeps its own rows: returns the new row's index, -1 on failure.
  int InsertItem(int index, const std::wstring& text) const;
  bool SetItemText(int item, int subItem, const std::wstring& text) const;
  bool DeleteItem(int item) const { return SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(item)) != FALSE; }
  bool DeleteAllItems() const { return SendMessage(LVM_DELETEALLITEMS) != FALSE; }
  // A virtual list (LVS_OWNERDATA) holds no rows, only their number; it asks
  // its parent for what it shows (LVN_GETDISPINFO). By default the rows in
  // view are neither redrawn nor scrolled away.
  bool SetItemCount(int count, DWORD flags = LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL) const {
    return SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(count), flags) != FALSE;
  }
  // The text of a cell, whether the list keeps it or its parent answers it.
  std::wstring GetItemText(int item, int subItem) const;

  // item -1: every row.
  bool SetItemState(int item, UINT state, UINT mask) const;
  UINT GetItemState(int item, UINT mask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(item), mask));
  }
  // The next row after `start` (-1: from the first) with the LVNI_ flags, -1 when none.
  int GetNextItem(int start, UINT flags) const {
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELPARAM(flags, 0)));
  }
  int GetSelectedCount() const { return static_cast<int>(SendMessage(LVM_GETSELECTEDCOUNT)); }
  bool EnsureVisible(int item, bool partialOk) const {
    return SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), partialOk ? TRUE : FALSE) != FALSE;
  }
  // Redraws rows first..last, for a virtual list whose answers changed.
  bool RedrawItems(int first, int last) const {
    return SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(first), last) != FALSE;
  }
  int GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
  int GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }
};

// Answers a virtual list's LVN_GETDISPINFO for text: copies `text` into the
// list's buffer, cut to fit. Other fields asked for are left as they are.
void AnswerItemText(NMLVDISPINFOW& info, const std::wstring& text);

}  // namespace tkr::win
