/*
 * Fills combo boxes in bulk, by appending to several at once or by bringing one box to a given set
 * of texts. ReplaceItems passes a changed number of entries on to AppendToLists and otherwise
 * swaps just the entries that differ.
 */
#include "platform/list_fill.h"

namespace tkr::win {

void AppendToLists(std::span<const CComboBox* const> lists, std::span<const std::wstring> texts) {
  std::size_t characters = 0;
  // CB_INITSTORAGE wants bytes, terminators included: "ab" counts 3 characters, 6 bytes on
  // Windows.
  for (const std::wstring& text : texts) characters += (text.size() + 1) * sizeof(wchar_t);
  for (const CComboBox* list : lists) {
    list->SendMessage(WM_SETREDRAW, FALSE);
    list->SendMessage(CB_INITSTORAGE, texts.size(), characters);
  }
  for (const std::wstring& text : texts) {
    for (const CComboBox* list : lists) list->AddString(text);
  }
  for (const CComboBox* list : lists) list->SendMessage(WM_SETREDRAW, TRUE);
}

void ReplaceItems(const CComboBox& list, std::span<const std::wstring> texts) {
  const int count = list.GetCount();
  if (count != static_cast<int>(texts.size())) {
    list.ResetContent();
    const CComboBox* const lists[] = {&list};
    AppendToLists(lists, texts);
    return;
  }
  const int selected = list.GetCurSel();
  for (int i = 0; i < count; ++i) {
    const std::wstring& text = texts[static_cast<std::size_t>(i)];
    if (list.GetLBText(i) == text) continue;
    list.DeleteString(i);
    list.InsertString(i, text);
  }
  // Deleting the selected entry clears the selection, so it is set again by its index.
  if (list.GetCurSel() != selected) list.SetCurSel(selected);
}

}  // namespace tkr::win
