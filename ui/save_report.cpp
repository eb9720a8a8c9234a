// Saving a configuration report of the panels as they stand. The panels are
// encoded into a copy of the block by the transfer's own encoding; the block,
// the switch, the status line and the unsaved-changes flag stay as they were.
#include <ctime>

#include "config/panel_model.h"
#include "config/tkr_file.h"
#include "device/i2c_transport.h"
#include "i18n/mode_names.h"
#include "report/report_file.h"
#include "ui/main_dialog.h"

namespace tkr {

namespace {

constexpr wchar_t kDefaultReportName[] = L"default.html";

}  // namespace

void CTKR20KonfiguratorDlg::OnSaveReport() {
  const auto path = ChooseFile(FileChoice{true, ConfigFolder(), kDefaultReportName, FileKind::kReport});
  if (!path) return;
  ReportInput input;
  input.block = m_configBlock;
  EncodeModel(m_panels, input.block);
  input.language = m_language;
  // Connecting accepts no other dongle.
  input.source = DeviceSource(input.language, m_switchAddress, kProductIoWarrior56);
  input.createdAt = ReportTimestamp(std::time(nullptr));
  if (const FileError error = SaveReport(*path, ReportFormat::kHtml, input)) {
    TkrFileResult result;
    result.status = TkrFileStatus::kCannotWrite;
    result.error = error.code;
    result.cause = error.cause;
    ReportFileResult(*path, result);
  }
}

}  // namespace tkr
