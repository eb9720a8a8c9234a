/*
 * Sets up the commissioning window, routes its messages and decides when it may close.
 * Initialisation prepares the list, the texts and the run, shows the plan, and then starts a timer
 * for the regular look at the files. Each message is offered to the run and the layout first;
 * commands and notifications that remain are looked up in tables of member functions. The plan's
 * path, its errors and the running flag together decide which buttons are enabled.
 */
#include "ui/commissioning/commissioning_dialog.h"

#include <shellapi.h>

#include <array>

#include "i18n/localized_string.h"
#include "i18n/string_ids.h"
#include "platform/command_table.h"
#include "ui/commissioning/commissioning_enables.h"
#include "ui/resource.h"

namespace tkr {

namespace {

struct ControlText {
  int id;
  unsigned text;
};

// Only IDs stand here, as the language is not known until the dialog is constructed;
// SetLanguageTexts loads the strings. A button added to the template needs a row here, one in
// kAnchors and one among the commands.
constexpr std::array<ControlText, 8> kControlTexts = {{
    {IDC_COMM_WRITE_SELECTED, kStrCommWriteSelected},
    {IDC_COMM_AUTOMATIC, kStrCommStartAutomatic},
    {IDC_COMM_AUDIT, kStrCommAudit},
    {IDC_COMM_OPEN_PLAN, kStrCommOpenPlan},
    {IDC_COMM_NEW_PLAN, kStrCommNewPlan},
    {IDC_COMM_EDIT_PLAN, kStrCommEditPlan},
    {IDC_COMM_BUILDING_REPORT, kStrCommBuildingReport},
    {IDCANCEL, kStrCommClose},
}};

// The list takes what the window gains; the lines under it follow its width,
// the buttons stay with the corner they start in.
constexpr std::array<win::AnchoredControl, 11> kAnchors = {{
    {IDC_COMM_LIST, win::kAnchorAll},
    {IDC_COMM_SUMMARY, win::kAnchorLeft | win::kAnchorRight | win::kAnchorBottom},
    {IDC_COMM_OPERATOR, win::kAnchorLeft | win::kAnchorRight | win::kAnchorBottom},
    {IDC_COMM_WRITE_SELECTED, win::kAnchorLeft | win::kAnchorBottom},
    {IDC_COMM_AUTOMATIC, win::kAnchorLeft | win::kAnchorBottom},
    {IDC_COMM_AUDIT, win::kAnchorLeft | win::kAnchorBottom},
    {IDC_COMM_OPEN_PLAN, win::kAnchorLeft | win::kAnchorBottom},
    {IDC_COMM_NEW_PLAN, win::kAnchorLeft | win::kAnchorBottom},
    {IDC_COMM_EDIT_PLAN, win::kAnchorLeft | win::kAnchorBottom},
    {IDC_COMM_BUILDING_REPORT, win::kAnchorLeft | win::kAnchorBottom},
    {IDCANCEL, win::kAnchorRight | win::kAnchorBottom},
}};

// How often the plan's and the journal's files are looked at.
constexpr UINT kWatchMilliseconds = 1000;

void OpenWithShell(HWND owner, const std::wstring& path) {
  ::ShellExecuteW(owner, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

struct CommissioningMessageMap {
  // IDCANCEL has no row, because closing arrives through OnCancel.
  static constexpr std::array<win::CommandEntry<CCommissioningDlg>, 7> kCommands = {{
      {IDC_COMM_WRITE_SELECTED, BN_CLICKED, &CCommissioningDlg::OnWriteSelected},
      {IDC_COMM_AUTOMATIC, BN_CLICKED, &CCommissioningDlg::OnAutomatic},
      {IDC_COMM_AUDIT, BN_CLICKED, &CCommissioningDlg::OnAudit},
      {IDC_COMM_OPEN_PLAN, BN_CLICKED, &CCommissioningDlg::OnOpenPlanClicked},
      {IDC_COMM_NEW_PLAN, BN_CLICKED, &CCommissioningDlg::OnNewPlan},
      {IDC_COMM_EDIT_PLAN, BN_CLICKED, &CCommissioningDlg::OnEditPlan},
      {IDC_COMM_BUILDING_REPORT, BN_CLICKED, &CCommissioningDlg::OnBuildingReport},
  }};
  // LVN_GETDISPINFOW is how a list view asks its parent for item data that it does not store
  // itself.
  static constexpr std::array<win::NotifyEntry<CCommissioningDlg>, 2> kNotifications = {{
      {IDC_COMM_LIST, LVN_GETDISPINFOW, &CCommissioningDlg::OnListDisplayInfo},
      {IDC_COMM_LIST, LVN_ITEMCHANGED, &CCommissioningDlg::OnListItemChanged},
  }};
};

CCommissioningDlg::CCommissioningDlg(const KitFunctions& kit, UiLanguage language, std::optional<ConfigBlock> held,
                                     HWND parent, FileChooser chooseFile)
    : win::CDialog(IDD_COMMISSIONING, parent),
      m_kit(kit),
      m_language(language),
      m_held(held),
      m_chooseFile(std::move(chooseFile)),
      m_openInShell(OpenWithShell) {}

CCommissioningDlg::~CCommissioningDlg() {
  if (m_stateIcons != nullptr) ::ImageList_Destroy(m_stateIcons);
}

bool CCommissioningDlg::OnInitDialog() {
  win::CDialog::OnInitDialog();
  // One hold on the language libraries spans all the text lookups of the set-up.
  const LanguageLibraryHold hold;
  SetUpList();
  SetLanguageTexts();
  SetUpRun();
  m_layout.Take(m_hWnd, kAnchors);
  ShowPlan();
  UpdateEnables();
  // Started last, so that a tick finds the list, the run and the plan in place.
  m_watchTimer.Start(m_hWnd, kWatchMilliseconds);
  // True leaves it to Windows to put the focus on the first control.
  return true;
}

bool CCommissioningDlg::OnMessage(UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  // A message that either of these reports as handled never reaches the switch below, so a handler
  // must return false for whatever the dialog still has to see.
  if (OnRunMessage(message, w, l, result) || m_layout.OnMessage(message, w, l)) return true;
  switch (message) {
    case WM_COMMAND: return win::DispatchCommand(*this, CommissioningMessageMap::kCommands, w, l);
    case WM_NOTIFY: return win::DispatchNotify(*this, CommissioningMessageMap::kNotifications, l, result);
    case WM_TIMER:
      // A tick of some other timer is left unhandled.
      if (!m_watchTimer.IsTick(w)) return false;
      OnWatchTick();
      return true;
    default: return false;
  }
}

std::wstring CCommissioningDlg::LocalText(unsigned id) const {
  return LoadLocalizedString(id, std::wstring(LanguageLibraryOf(m_language)));
}

int CCommissioningDlg::ShowMessageBox(const std::wstring& text, unsigned captionId, UINT type) const {
  const std::wstring caption = LocalText(captionId);
  // The caption has to be loaded before this, while the library may still be held. The box then
  // waits for the user, perhaps for long, without keeping the language libraries.
  ReleaseHeldLanguageLibraries();
  return MessageBox(text, caption, type);
}

void CCommissioningDlg::SetLanguageTexts() {
  for (const ControlText& control : kControlTexts) SetDlgItemText(control.id, LocalText(control.text));
}

void CCommissioningDlg::UpdateEnables() {
  // The missing path is tested first, so errors count only for a plan that is open: no path gives
  // kNone, a path with one error kErrors, a path without errors kReady. Call this again whenever
  // the path, the errors or m_running change, as the buttons keep their last state until then.
  const PlanLook look = m_planPath.empty()       ? PlanLook::kNone
                        : !m_plan.errors.empty() ? PlanLook::kErrors
                                                 : PlanLook::kReady;
  for (const ButtonRule& rule : kCommissioningButtons) EnableDlgItem(rule.id, IsEnabled(rule, look, m_running));
}

// Escape and the close box come here as Close does.
void CCommissioningDlg::OnCancel() { OnClose(); }

void CCommissioningDlg::OnClose() {
  // The question is asked only during a run; a refusal returns before anything is stopped, so the
  // window and its timer carry on.
  if (m_running && !ConfirmCloseWhileRunning()) return;
  // Stopped before the dialog ends, so that no further look at the files is scheduled for a
  // closing window.
  m_watchTimer.Stop();
  EndDialog(IDCANCEL);
}

}  // namespace tkr
