/*
 * Wraps the list view messages that take a structure: a zeroed LVCOLUMNW or LVITEMW is filled on
 * the stack and sent, so it and its text need to live only for the call. AnswerItemText works the
 * other way, filling the buffer a virtual list hands to its parent. GetItemText on such a list
 * gets its text through that answer.
 */
#include "platform/list_view.h"

#include <algorithm>

namespace tkr::win {

int CListCtrl::InsertColumn(int index, const std::wstring& heading, int width, int format) const {
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
  column.fmt = format;
  column.cx = width;
  column.pszText = const_cast<LPWSTR>(heading.c_str());  // only read
  column.iSubItem = index;
  const auto address = reinterpret_cast<LPARAM>(&column);
  return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), address));
}

int CListCtrl::InsertItem(int index, const std::wstring& text) const {
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = index;
  item.pszText = const_cast<LPWSTR>(text.c_str());  // only read
  return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

// The row travels in wParam, and LVM_SETITEMTEXTW needs no mask.
bool CListCtrl::SetItemText(int item, int subItem, const std::wstring& text) const {
  LVITEMW cell{};
  cell.iSubItem = subItem;
  cell.pszText = const_cast<LPWSTR>(text.c_str());  // only read
  return SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&cell)) != FALSE;
}

std::wstring CListCtrl::GetItemText(int item, int subItem) const {
  // The list says only how much it copied: a text that fills the buffer may
  // be longer, so ask again with twice the room.
  std::wstring text(64, L'\0');
  for (;;) {
    LVITEMW cell{};
    cell.iSubItem = subItem;
    cell.pszText = text.data();
    cell.cchTextMax = static_cast<int>(text.size());
    const auto copied = static_cast<std::size_t>(
        SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&cell)));
    // With room for 64, at most 63 characters fit beside the null: 62 prove the text complete, 63
    // may be a cut one and ask again with 128.
    if (copied + 1 < text.size()) {
      text.resize(copied);
      return text;
    }
    text.assign(text.size() * 2, L'\0');
  }
}

bool CListCtrl::SetItemState(int item, UINT state, UINT mask) const {
  LVITEMW change{};
  change.state = state;
  change.stateMask = mask;
  return SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&change)) != FALSE;
}

void AnswerItemText(NMLVDISPINFOW& info, const std::wstring& text) {
  LVITEMW& item = info.item;
  // A cchTextMax of 0 must stop here: less 1, it would wrap to a huge unsigned room.
  if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
  const std::size_t room = static_cast<std::size_t>(item.cchTextMax) - 1;
  // With cchTextMax 5, a text of 8 is cut to 4 characters and the null goes to index 4.
  const std::size_t length = std::min(text.size(), room);
  std::copy_n(text.data(), length, item.pszText);
  item.pszText[length] = L'\0';
}

}  // namespace tkr::win
