/*
 * Finds a dialog's controls and radio groups on first request and answers later requests from two
 * maps. RadioGroup gets its first control through Item, so both use the same handle cache. Reset
 * must name the dialog before the first lookup and again for each new dialog, since cached handles
 * belong to the window they came from.
 */
#include "platform/dialog_items.h"

namespace tkr::win {

namespace {

bool IsRadioButton(HWND control) {
  return (::SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

bool StartsGroup(HWND control) { return (::GetWindowLongW(control, GWL_STYLE) & WS_GROUP) != 0; }

}  // namespace

void DialogItems::Reset(HWND dialog) {
  m_dialog = dialog;
  m_items.clear();
  m_radioGroups.clear();
}

HWND DialogItems::Item(int id) const {
  if (const auto found = m_items.find(id); found != m_items.end()) return found->second;
  HWND item = ::GetDlgItem(m_dialog, id);
  // A missing control is asked again next time rather than remembered.
  if (item != nullptr) m_items.emplace(id, item);
  return item;
}

const std::vector<HWND>& DialogItems::RadioGroup(int firstId) const {
  if (const auto found = m_radioGroups.find(firstId); found != m_radioGroups.end()) return found->second;
  HWND control = Item(firstId);
  if (control == nullptr) {
    static const std::vector<HWND> kNone;
    return kNone;
  }
  std::vector<HWND> radios;
  while (control != nullptr) {
    if (IsRadioButton(control)) radios.push_back(control);
    control = ::GetWindow(control, GW_HWNDNEXT);
    // Tested only after stepping on, so WS_GROUP on the starting control does not end the walk at
    // once.
    if (control != nullptr && StartsGroup(control)) break;
  }
  // References into an unordered_map survive later insertions, so the result stays valid until
  // Reset.
  return m_radioGroups.emplace(firstId, std::move(radios)).first->second;
}

}  // namespace tkr::win
