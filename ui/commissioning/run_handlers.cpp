// The switch work of the commissioning window: writing the selected
// location, the automatic station, the audit. Each runs on the worker, which
// owns the dongle and the journal's lock for its job; the window hears of it
// through its inbox, shows each step in the operator's line and, after each
// line the worker journals, the rows and the summary.
#include <windows.h>

#include "i18n/format_text.h"
#include "i18n/localized_string.h"
#include "i18n/string_ids.h"
#include "i18n/wide_text.h"
#include "provision/plan_status.h"
#include "ui/commissioning/commissioning_dialog.h"
#include "ui/resource.h"

namespace tkr {
namespace {

struct LookColour {
  LineLook look;
  COLORREF colour;
};

// Dark enough to read on the dialog's face, told apart by a glance.
constexpr LookColour kLookColours[] = {
    {LineLook::kWaiting, RGB(0, 70, 150)},
    {LineLook::kWorking, RGB(150, 90, 0)},
    {LineLook::kDone, RGB(0, 120, 40)},
    {LineLook::kFailed, RGB(200, 0, 0)},
};

COLORREF ColourOf(LineLook look) {
  for (const LookColour& entry : kLookColours) {
    if (entry.look == look) return entry.colour;
  }
  return ::GetSysColor(COLOR_WINDOWTEXT);
}

// The events after which the worker has appended a journal line.
bool Journalled(const RunEvent& event, RunKind kind) {
  if (kind == RunKind::kAudit || event.kind != RunEvent::Kind::kStation) return false;
  using provision::StationEventKind;
  const StationEventKind station = event.station.kind;
  return station == StationEventKind::kVerified || station == StationEventKind::kUnchanged ||
         station == StationEventKind::kFailed;
}

}  // namespace

void CCommissioningDlg::OnWriteSelected() { StartRun(RunKind::kWrite); }

// The same button starts the automatic and stops it.
void CCommissioningDlg::OnAutomatic() {
  if (!m_running) {
    StartRun(RunKind::kAutomatic);
  } else if (m_runKind == RunKind::kAutomatic && !m_worker.Stopping()) {
    m_worker.Stop();
    ShowOperatorLine({ToUtf8(LocalText(kStrRunStopping)), LineLook::kWorking, false});
  }
}

void CCommissioningDlg::OnAudit() { StartRun(RunKind::kAudit); }

// Stopped and waited for here: the worker ends within one probe, or once the
// switch it works on is verified and journalled.
bool CCommissioningDlg::ConfirmCloseWhileRunning() {
  if (m_runKind == RunKind::kAutomatic &&
      ShowMessageBox(LocalText(kStrRunCloseQuestion), kStrRunCloseCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
    return false;
  }
  m_worker.Stop();
  m_worker.Finished();
  m_running = false;
  return true;
}

void CCommissioningDlg::SetUpRun() {
  m_runEvents.Open(m_hWnd);
  LOGFONTW font{};
  ::GetObjectW(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)), sizeof font, &font);
  font.lfHeight = font.lfHeight * 3 / 2;
  font.lfWeight = FW_BOLD;
  m_operatorFont.CreateFontIndirect(font);
  SendDlgItemMessage(IDC_COMM_OPERATOR, WM_SETFONT, reinterpret_cast<WPARAM>(m_operatorFont.GetSafeHandle()), FALSE);
}

bool CCommissioningDlg::OnRunMessage(UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  if (message == m_runEvents.Message()) {
    if (std::unique_ptr<RunEvent> event = m_runEvents.Take(w, l)) OnRunEvent(*event);
    return true;
  }
  if (message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(l) == GetDlgItem(IDC_COMM_OPERATOR)) {
    const HDC dc = reinterpret_cast<HDC>(w);
    ::SetTextColor(dc, ColourOf(m_lineLook));
    ::SetBkColor(dc, ::GetSysColor(COLOR_3DFACE));
    result = reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_3DFACE));
    return true;
  }
  if (message == WM_DESTROY) {
    // A job still running ends here: its events have nowhere to go.
    m_runEvents.Close();
    m_worker.Stop();
    m_worker.Finished();
  }
  return false;
}

void CCommissioningDlg::StartRun(RunKind kind) {
  if (m_running || m_planPath.empty() || !m_plan.errors.empty()) return;
  if (kind != RunKind::kAutomatic && m_plan.Find(m_selected) == nullptr) {
    ShowOperatorLine({ToUtf8(LocalText(kStrRunChooseRow)), LineLook::kNeutral, false});
    return;
  }
  RunJob job;
  job.kind = kind;
  job.kit = m_kit;
  job.planPath = ToUtf8(m_planPath);
  job.plan = m_plan;
  job.location = m_selected;
  job.language = m_language;
  job.pollInterval = m_pollInterval;
  m_runKind = kind;
  if (!m_worker.Start(std::move(job), m_runEvents.Sender())) return;
  m_running = true;
  if (kind == RunKind::kAutomatic) SetDlgItemText(IDC_COMM_AUTOMATIC, LocalText(kStrRunStopAutomatic));
  UpdateEnables();
}

void CCommissioningDlg::OnRunEvent(const RunEvent& event) {
  const LanguageLibraryHold hold;
  if (const std::optional<OperatorLine> line = LineOf(
          event, m_runKind, [this](const TextMessage& message) { return Said(message); }, m_language,
          LocalTimeOf(event.at))) {
    // The line of a stop asked for stays until the worker has stopped.
    if (!m_worker.Stopping() || line->look != LineLook::kWaiting) ShowOperatorLine(*line);
  }
  if (event.kind == RunEvent::Kind::kStation && event.station.kind == provision::StationEventKind::kWaiting) {
    SelectLocation(event.station.location);
  }
  if (Journalled(event, m_runKind)) ReloadState();
  if (event.kind != RunEvent::Kind::kFinished) return;
  m_worker.Finished();
  m_running = false;
  SetDlgItemText(IDC_COMM_AUTOMATIC, LocalText(kStrCommStartAutomatic));
  UpdateEnables();
}

void CCommissioningDlg::ShowOperatorLine(const OperatorLine& line) {
  m_lineLook = line.look;
  SetDlgItemText(IDC_COMM_OPERATOR, WideOf(line.text));
  ::InvalidateRect(GetDlgItem(IDC_COMM_OPERATOR), nullptr, TRUE);
  if (line.alarm) CallOperator();
}

void CCommissioningDlg::ShowReadyLine() {
  OperatorLine line;
  if (m_plan.errors.empty()) {
    const provision::PlanRow* next = provision::NextOpenRow(m_plan, m_journal);
    line.text = next != nullptr ? FormatText(ToUtf8(LocalText(kStrRunReady)), {next->location})
                                : ToUtf8(LocalText(kStrStationPlanDone));
    // "Ausgewählten schreiben" then writes the location the line names.
    if (next != nullptr) SelectLocation(next->location);
  }
  ShowOperatorLine(line);
}

// Once per failure, so a person working on the switches hears and sees it.
void CCommissioningDlg::CallOperator() {
  FLASHWINFO flash{sizeof flash, m_hWnd, FLASHW_ALL | FLASHW_TIMERNOFG, 3, 0};
  ::FlashWindowEx(&flash);
  ::MessageBeep(MB_ICONHAND);
}

std::string CCommissioningDlg::Said(const TextMessage& message) const {
  return FormatText(ToUtf8(LocalText(message.text)), message.args);
}

}  // namespace tkr
