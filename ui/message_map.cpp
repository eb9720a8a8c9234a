// The main dialog's message map: each entry only unpacks a message and calls
// the handler that owns it. Every user command runs inside one CommandScope,
// opened here, so no handler opens its own trace, text hold or repaint.
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <optional>

#include "ui/command_scope.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

namespace {

using Handler = void (CTKR20KonfiguratorDlg::*)();

struct CommandEntry {
  UINT id;
  Handler handler;
  const char* traceAction;  // none: not traced
  // It refills many controls: they repaint once, at the end (a message box
  // or file dialog lets the window draw while it is up).
  bool repaintOnce;
};

using SideHandler = void (CTKR20KonfiguratorDlg::*)(KeySide);

struct ListEntry {
  const SideIds* ids;
  SideHandler handler;
};

// The key side whose control of this kind has number `id`.
constexpr std::optional<KeySide> SideOf(const SideIds& ids, UINT id) {
  for (KeySide side : kKeySides) {
    if (static_cast<UINT>(ids[Index(side)]) == id) return side;
  }
  return std::nullopt;
}

}  // namespace

// The handlers are the dialog's own: a friend holds the tables that name them.
struct DialogMessageMap {
  // Buttons (clicked) and menu commands. A connect repaints once only from the
  // found switch on (the scan before shows its indicator at once), so its
  // handler opens that repaint itself.
  static constexpr std::array<CommandEntry, 13> kCommands = {{
      {IDC_CONNECT, &CTKR20KonfiguratorDlg::OnBnClickedConnect, "connect", false},
      {IDC_DISCONNECT, &CTKR20KonfiguratorDlg::OnBnClickedDisconnect, nullptr, true},
      {IDC_READ_OUT, &CTKR20KonfiguratorDlg::OnBnClickedReadOut, "read-out", true},
      {IDC_TRANSMIT, &CTKR20KonfiguratorDlg::OnBnClickedTransmit, nullptr, false},
      {ID_LANGUAGE_GERMAN, &CTKR20KonfiguratorDlg::OnMenuGerman, "language switch", true},
      {ID_LANGUAGE_ENGLISH, &CTKR20KonfiguratorDlg::OnMenuEnglish, "language switch", true},
      {ID_FILE_SAVE_CONFIGURATION, &CTKR20KonfiguratorDlg::OnSaveConfiguration, nullptr, false},
      {ID_FILE_OPEN_CONFIGURATION, &CTKR20KonfiguratorDlg::OnOpenConfiguration, nullptr, true},
      {ID_FILE_SAVE_REPORT, &CTKR20KonfiguratorDlg::OnSaveReport, nullptr, false},
      {ID_FILE_EXIT, &CTKR20KonfiguratorDlg::OnMenuExit, nullptr, false},
      {ID_HELP_ABOUT, &CTKR20KonfiguratorDlg::OnMenuAbout, nullptr, false},
      {ID_FILE_COMMISSIONING, &CTKR20KonfiguratorDlg::OnMenuCommissioning, nullptr, false},
      {ID_HELP_CHECK_HARDWARE, &CTKR20KonfiguratorDlg::OnMenuCheckHardware, nullptr, false},
  }};

  // The panels' drop-down lists (a changed selection).
  static constexpr std::array<ListEntry, 4> kPanelLists = {{
      {&kModeListIds, &CTKR20KonfiguratorDlg::OnModeChanged},
      {&kSceneListIds, &CTKR20KonfiguratorDlg::OnSceneChosen},
      {&kAddressListIds, &CTKR20KonfiguratorDlg::OnDeviceChosen},
      {&kGroupListIds, &CTKR20KonfiguratorDlg::OnGroupChosen},
  }};
};

bool CTKR20KonfiguratorDlg::OnMessage(UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  switch (message) {
    case WM_SYSCOMMAND: {
      const CommandScope scope(m_hWnd, nullptr, false);
      return OnSysCommand(static_cast<UINT>(w), l);
    }
    case WM_PAINT:
      return OnPaint();
    case WM_QUERYDRAGICON:
      result = reinterpret_cast<LRESULT>(OnQueryDragIcon());
      return true;
    case WM_CLOSE: {
      const CommandScope scope(m_hWnd, nullptr, false);
      return OnClose();
    }
    case WM_DESTROY:
      OnDestroy();
      return false;
    case WM_HSCROLL: {
      const CommandScope scope(m_hWnd, nullptr, false);
      OnHScroll(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l));
      return false;  // the default handling follows
    }
    case WM_COMMAND:
      return OnCommand(LOWORD(w), HIWORD(w));
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(l));
    default:
      return false;
  }
}

bool CTKR20KonfiguratorDlg::OnCommand(UINT id, UINT code) {
  if (code == BN_CLICKED) {  // also a menu command (code 0)
    for (const CommandEntry& entry : DialogMessageMap::kCommands) {
      if (entry.id == id) {
        const CommandScope scope(m_hWnd, entry.traceAction, entry.repaintOnce);
        (this->*entry.handler)();
        return true;
      }
    }
  }
  const CommandScope scope(m_hWnd, nullptr, false);
  return OnPanelCommand(id, code);
}

// The link control tells a click and Enter apart; both follow the link.
bool CTKR20KonfiguratorDlg::OnNotify(const NMHDR& header) {
  if (header.idFrom != IDC_CHECK_OFFER || (header.code != NM_CLICK && header.code != NM_RETURN)) return false;
  OnCheckOfferClicked();
  return true;
}

bool CTKR20KonfiguratorDlg::OnPanelCommand(UINT id, UINT code) {
  if (code == CBN_SELCHANGE) {
    for (const ListEntry& entry : DialogMessageMap::kPanelLists) {
      if (const std::optional<KeySide> side = SideOf(*entry.ids, id)) {
        (this->*entry.handler)(*side);
        return true;
      }
    }
    return false;
  }
  if (code != BN_CLICKED) return false;
  for (int choice = 0; choice < kAddressingChoiceCount; ++choice) {
    if (const std::optional<KeySide> side = SideOf(*kAddressingRadios[choice], id)) {
      OnAddressingClicked(*side, choice);
      return true;
    }
  }
  if (id == IDC_ONE_ROCKER || id == IDC_TWO_ROCKERS) {
    OnRockerCountClicked(id == IDC_ONE_ROCKER);
    return true;
  }
  return false;
}

}  // namespace tkr
