// The main dialog's message map: each entry only unpacks a message and calls
// the handler that owns it.
#include <array>
#include <optional>

#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

namespace {

using Handler = void (CTKR20KonfiguratorDlg::*)();

struct CommandEntry {
  UINT id;
  Handler handler;
};

// Buttons (clicked) and menu commands.
constexpr std::array<CommandEntry, 11> kCommands = {{
    {IDC_CONNECT, &CTKR20KonfiguratorDlg::OnBnClickedConnect},
    {IDC_DISCONNECT, &CTKR20KonfiguratorDlg::OnBnClickedDisconnect},
    {IDC_READ_OUT, &CTKR20KonfiguratorDlg::OnBnClickedReadOut},
    {IDC_TRANSMIT, &CTKR20KonfiguratorDlg::OnBnClickedTransmit},
    {ID_LANGUAGE_GERMAN, &CTKR20KonfiguratorDlg::OnMenuGerman},
    {ID_LANGUAGE_ENGLISH, &CTKR20KonfiguratorDlg::OnMenuEnglish},
    {ID_FILE_SAVE_CONFIGURATION, &CTKR20KonfiguratorDlg::OnSaveConfiguration},
    {ID_FILE_OPEN_CONFIGURATION, &CTKR20KonfiguratorDlg::OnOpenConfiguration},
    {ID_FILE_SAVE_REPORT, &CTKR20KonfiguratorDlg::OnSaveReport},
    {ID_FILE_EXIT, &CTKR20KonfiguratorDlg::OnMenuExit},
    {ID_HELP_ABOUT, &CTKR20KonfiguratorDlg::OnMenuAbout},
}};

using SideHandler = void (CTKR20KonfiguratorDlg::*)(KeySide);

struct ListEntry {
  const SideIds* ids;
  SideHandler handler;
};

// The panels' drop-down lists (a changed selection).
constexpr std::array<ListEntry, 4> kPanelLists = {{
    {&kModeListIds, &CTKR20KonfiguratorDlg::OnModeChanged},
    {&kSceneListIds, &CTKR20KonfiguratorDlg::OnSceneChosen},
    {&kAddressListIds, &CTKR20KonfiguratorDlg::OnDeviceChosen},
    {&kGroupListIds, &CTKR20KonfiguratorDlg::OnGroupChosen},
}};

// The key side whose control of this kind has number `id`.
constexpr std::optional<KeySide> SideOf(const SideIds& ids, UINT id) {
  for (KeySide side : kKeySides) {
    if (static_cast<UINT>(ids[Index(side)]) == id) return side;
  }
  return std::nullopt;
}

}  // namespace

bool CTKR20KonfiguratorDlg::OnMessage(UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  switch (message) {
    case WM_SYSCOMMAND:
      return OnSysCommand(static_cast<UINT>(w), l);
    case WM_PAINT:
      return OnPaint();
    case WM_QUERYDRAGICON:
      result = reinterpret_cast<LRESULT>(OnQueryDragIcon());
      return true;
    case WM_CLOSE:
      return OnClose();
    case WM_DESTROY:
      OnDestroy();
      return false;
    case WM_HSCROLL:
      OnHScroll(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l));
      return false;  // the default handling follows
    case WM_COMMAND:
      return OnCommand(LOWORD(w), HIWORD(w));
    default:
      return false;
  }
}

bool CTKR20KonfiguratorDlg::OnCommand(UINT id, UINT code) {
  if (code == BN_CLICKED) {  // also a menu command (code 0)
    for (const CommandEntry& entry : kCommands) {
      if (entry.id == id) {
        (this->*entry.handler)();
        return true;
      }
    }
  }
  return OnPanelCommand(id, code);
}

bool CTKR20KonfiguratorDlg::OnPanelCommand(UINT id, UINT code) {
  if (code == CBN_SELCHANGE) {
    for (const ListEntry& entry : kPanelLists) {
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
