// Saving the configuration block to a ".tkr" file and opening one. Neither
// talks to the switch or touches the status line; a failure changes nothing
// and says which file and why.
#include "config/tkr_file.h"
#include "i18n/format_text.h"
#include "i18n/string_ids.h"
#include "ui/file_cause_text.h"
#include "ui/main_dialog.h"

namespace tkr {

namespace {

constexpr wchar_t kDefaultFileName[] = L"default.tkr";

unsigned MessageOf(TkrFileStatus status) {
  switch (status) {
    case TkrFileStatus::kRefusedContent: return kStrFileNotValid;
    case TkrFileStatus::kCannotWrite: return kStrFileSaveFailed;
    default: return kStrFileOpenFailed;
  }
}

}  // namespace

std::wstring CTKR20KonfiguratorDlg::FileCauseText(const TkrFileResult& result) const {
  return tkr::FileCauseText(FileError{result.cause, result.error}, m_language);
}

void CTKR20KonfiguratorDlg::OnSaveConfiguration() {
  const auto path = ChooseFile(FileChoice{true, ConfigFolder(), kDefaultFileName});
  if (!path) return;
  ReportFileResult(*path, SaveTkrFile(*path, m_configBlock));
}

void CTKR20KonfiguratorDlg::OnOpenConfiguration() {
  const auto path = ChooseFile(FileChoice{false, ConfigFolder(), L""});
  if (!path) return;
  // Read into a copy: a file that fails half-way must not leave a mixed block.
  ConfigBlock block = m_configBlock;
  const TkrFileResult result = LoadTkrFile(*path, block);
  if (!ReportFileResult(*path, result)) return;
  m_configBlock = block;
  ApplyConfigToPanels(m_configBlock);
}

bool CTKR20KonfiguratorDlg::ReportFileResult(const std::wstring& path, const TkrFileResult& result) {
  if (result.ok()) return true;
  const std::wstring text = FormatText(LocalText(MessageOf(result.status)), {path, FileCauseText(result)});
  ShowMessageBox(text, LocalText(kStrWarningCaption), MB_OK | MB_ICONERROR);
  return false;
}

}  // namespace tkr
