// Buttons 1307..1310: open a plan, begin one, edit it in the user's own
// program for .csv files, and save its building report.
#include <cstdint>
#include <ctime>
#include <span>

#include "config/file_access.h"
#include "i18n/format_text.h"
#include "i18n/localized_string.h"
#include "i18n/string_ids.h"
#include "platform/redraw_suspension.h"
#include "provision/plan.h"
#include "report/building_locations.h"
#include "report/report_page.h"
#include "ui/commissioning/commissioning_dialog.h"
#include "ui/commissioning/plan_watch.h"
#include "ui/file_cause_text.h"

namespace tkr {

namespace {

constexpr wchar_t kNewPlanName[] = L"plan.csv";

// "Haus.html" beside "Haus.csv".
std::wstring ReportNameFor(const std::wstring& plan) {
  const std::size_t slash = plan.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? plan : plan.substr(slash + 1);
  const std::size_t dot = name.find_last_of(L'.');
  if (dot != std::wstring::npos && dot > 0) name.resize(dot);
  return name + L".html";
}

std::span<const std::uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::optional<std::wstring> CCommissioningDlg::ChooseFile(const FileChoice& choice) const {
  ReleaseHeldLanguageLibraries();
  const win::RedrawSuspension::Pause drawWhileUp;
  return m_chooseFile(m_hWnd, choice);
}

// The plan's own folder once there is a plan; before, the shell's choice.
std::wstring CCommissioningDlg::StartFolder() const {
  const std::size_t slash = m_planPath.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : m_planPath.substr(0, slash);
}

void CCommissioningDlg::OnOpenPlanClicked() {
  const auto path = ChooseFile(FileChoice{false, StartFolder(), L"", FileKind::kPlan});
  if (path) OpenPlan(*path);
}

// As "tkr20 plan new" does: in the window's language, an existing file left
// alone; the example row describes the configuration the main window held.
void CCommissioningDlg::OnNewPlan() {
  const auto path = ChooseFile(FileChoice{true, StartFolder(), kNewPlanName, FileKind::kPlan});
  if (!path) return;
  if (StampOf(*path).exists) {
    ShowMessageBox(FormatText(LocalText(kStrCommPlanExists), {*path}), kStrWarningCaption, MB_OK | MB_ICONWARNING);
    return;
  }
  const std::string text =
      m_held ? provision::StarterPlan(*m_held, m_language) : provision::StarterPlan("", m_language);
  if (const FileError error = ReplaceWholeFile(*path, BytesOf(text))) {
    const std::wstring cause = FileCauseText(error, m_language);
    ShowMessageBox(FormatText(LocalText(kStrFileSaveFailed), {*path, cause}), kStrWarningCaption, MB_OK | MB_ICONERROR);
    return;
  }
  OpenPlan(*path);
}

// The watch sees the saved file and reloads it.
void CCommissioningDlg::OnEditPlan() {
  if (!m_planPath.empty()) m_openInShell(m_hWnd, m_planPath);
}

// As "tkr20 report PLAN -o FILE.html" writes it, from the journal as it is
// now; then offers to open it.
void CCommissioningDlg::OnBuildingReport() {
  const auto path = ChooseFile(FileChoice{true, StartFolder(), ReportNameFor(m_planPath), FileKind::kReport});
  if (!path) return;
  ReloadState();
  BuildingReportInput input;
  input.language = m_language;
  input.plan = ToUtf8(m_planPath);
  input.createdAt = ReportTimestamp(std::time(nullptr));
  input.locations =
      BuildingLocationsOf(m_plan, m_journal, m_language, input.createdAt,
                          [this](const provision::PlanRow& row) { return ToUtf8(ConfigurationOf(row, m_words)); });
  if (const FileError error = ReplaceWholeFile(*path, BytesOf(BuildingReportHtml(input)))) {
    const std::wstring cause = FileCauseText(error, m_language);
    ShowMessageBox(FormatText(LocalText(kStrFileSaveFailed), {*path, cause}), kStrWarningCaption, MB_OK | MB_ICONERROR);
    return;
  }
  if (ShowMessageBox(FormatText(LocalText(kStrCommReportWritten), {*path}), kStrCommCaption,
                     MB_YESNO | MB_ICONQUESTION) == IDYES) {
    m_openInShell(m_hWnd, *path);
  }
}

}  // namespace tkr
