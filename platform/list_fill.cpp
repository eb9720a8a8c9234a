#include "platform/list_fill.h"

namespace tkr::win {

void AppendToLists(std::span<const CComboBox* const> lists, std::span<const std::wstring> texts) {
  std::size_t characters = 0;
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

}  // namespace tkr::win
