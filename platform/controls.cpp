/*
 * Reads a combo box item by asking for its length first, then its text; if either message fails,
 * the result is empty.
 */
#include "platform/controls.h"

namespace tkr::win {

std::wstring CComboBox::GetLBText(int index) const {
  const LRESULT length = SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
  if (length == CB_ERR) return {};
  // CB_GETLBTEXT also writes a terminating null; the resize below drops it again.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied == CB_ERR ? 0 : static_cast<size_t>(copied));
  return text;
}

}  // namespace tkr::win
