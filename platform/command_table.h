// A dialog's commands and notifications as tables: each entry names the
// control (or menu item) and the notification code it answers and the
// handler it calls; the dispatch only finds the entry and calls it. The
// entries are typed by the class that declares the handlers, so each dialog
// has tables of its own and one dispatch serves them all; a handler of a
// base class serves in a derived dialog's table.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <type_traits>

namespace tkr::win {

template <class Dialog>
struct CommandEntry {
  UINT id;
  // BN_CLICKED also answers the menu item and the accelerator with this id.
  UINT code;
  void (Dialog::*handler)();
};

// One entry for several like controls (a row of buttons, one list per
// column): the handler gets the index of the control's id in `ids`.
template <class Dialog>
struct IndexedCommandEntry {
  std::span<const int> ids;
  UINT code;
  void (Dialog::*handler)(std::size_t index);
};

// WM_NOTIFY: the handler may fill in the notification's structure (as a
// virtual list's LVN_GETDISPINFO asks) and gives the message's result.
template <class Dialog>
struct NotifyEntry {
  UINT id;
  UINT code;
  LRESULT (Dialog::*handler)(NMHDR& header);
};

namespace detail {

// A WM_COMMAND's notification code as the tables name it: a menu item (0)
// and an accelerator (1) carry no control and count as a click.
inline UINT CommandCode(WPARAM w, LPARAM l) { return l == 0 ? UINT{BN_CLICKED} : HIWORD(w); }

}  // namespace detail

// The entry of the WM_COMMAND (w, l) in `table`, or null.
template <class Dialog>
const CommandEntry<Dialog>* FindCommand(std::type_identity_t<std::span<const CommandEntry<Dialog>>> table, WPARAM w,
                                        LPARAM l) {
  const UINT code = detail::CommandCode(w, l);
  for (const CommandEntry<Dialog>& entry : table) {
    if (entry.id == LOWORD(w) && entry.code == code) return &entry;
  }
  return nullptr;
}

// Calls the handler of the WM_COMMAND (w, l); false when `table` has none.
template <class Dialog>
bool DispatchCommand(Dialog& dialog, std::type_identity_t<std::span<const CommandEntry<Dialog>>> table, WPARAM w,
                     LPARAM l) {
  const CommandEntry<Dialog>* entry = FindCommand<Dialog>(table, w, l);
  if (entry == nullptr) return false;
  (dialog.*entry->handler)();
  return true;
}

template <class Dialog>
bool DispatchCommand(Dialog& dialog, std::type_identity_t<std::span<const IndexedCommandEntry<Dialog>>> table,
                     WPARAM w, LPARAM l) {
  const UINT code = detail::CommandCode(w, l);
  for (const IndexedCommandEntry<Dialog>& entry : table) {
    if (entry.code != code) continue;
    for (std::size_t index = 0; index < entry.ids.size(); ++index) {
      if (static_cast<UINT>(entry.ids[index]) != LOWORD(w)) continue;
      (dialog.*entry.handler)(index);
      return true;
    }
  }
  return false;
}

// Calls the handler of the WM_NOTIFY whose header `l` points to; false when
// `table` has none (`result` is then left alone).
template <class Dialog>
bool DispatchNotify(Dialog& dialog, std::type_identity_t<std::span<const NotifyEntry<Dialog>>> table, LPARAM l,
                    LRESULT& result) {
  auto& header = *reinterpret_cast<NMHDR*>(l);
  for (const NotifyEntry<Dialog>& entry : table) {
    if (entry.id == header.idFrom && entry.code == header.code) {
      result = (dialog.*entry.handler)(header);
      return true;
    }
  }
  return false;
}

}  // namespace tkr::win
