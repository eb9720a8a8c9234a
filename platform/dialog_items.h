// The controls of one dialog, looked up once. Wine answers every
// GetDlgItem, and every GetWindow step through the controls, by asking its
// server for the dialog's children, a round trip to another process each
// time; a dialog's controls live as long as the dialog, so one look suffices.
#pragma once

#include <windows.h>

#include <unordered_map>
#include <vector>

namespace tkr::win {

class DialogItems {
 public:
  // Forgets everything; `dialog` is the window whose controls follow.
  void Reset(HWND dialog);

  HWND Item(int id) const;
  // The radio buttons of the group that starts with control `firstId`, in
  // order: those up to the next control with WS_GROUP; other controls between
  // them are left out.
  const std::vector<HWND>& RadioGroup(int firstId) const;

 private:
  HWND m_dialog = nullptr;
  mutable std::unordered_map<int, HWND> m_items;
  mutable std::unordered_map<int, std::vector<HWND>> m_radioGroups;
};

}  // namespace tkr::win
