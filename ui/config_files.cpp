// Saving the configuration block to a ".tkr" file and opening one. Neither
// talks to the switch or touches the status line; a failure changes nothing
// and says which file and why.
#include <filesystem>

#include "config/tkr_file.h"
#include "i18n/format_text.h"
#include "i18n/string_ids.h"
#include "ui/main_dialog.h"

namespace tkr {

namespace {

constexpr wchar_t kDefaultFileName[] = L"default.tkr";

// The causes come from the system's error texts, in the ANSI code page.
std::wstring Widen(const std::string& text) {
  if (text.empty()) return {};
  const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

unsigned MessageOf(TkrFileStatus status) {
  switch (status) {
    case TkrFileStatus::kRefusedContent: return kStrFileNotValid;
    case TkrFileStatus::kCannotWrite: return kStrFileSaveFailed;
    default: return kStrFileOpenFailed;
  }
}

}  // namespace

void CTKR20KonfiguratorDlg::OnSaveConfiguration() {
  const auto path = m_chooseFile(m_hWnd, FileChoice{true, m_configFolder, kDefaultFileName});
  if (!path) return;
  ReportFileResult(*path, SaveTkrFile(std::filesystem::path(*path), m_configBlock));
}

void CTKR20KonfiguratorDlg::OnOpenConfiguration() {
  const auto path = m_chooseFile(m_hWnd, FileChoice{false, m_configFolder, L""});
  if (!path) return;
  // Read into a copy: a file that fails half-way must not leave a mixed block.
  ConfigBlock block = m_configBlock;
  const TkrFileResult result = LoadTkrFile(std::filesystem::path(*path), block);
  if (!ReportFileResult(*path, result)) return;
  m_configBlock = block;
  ApplyConfigToPanels(m_configBlock);
}

bool CTKR20KonfiguratorDlg::ReportFileResult(const std::wstring& path, const TkrFileResult& result) {
  if (result.ok()) return true;
  const std::wstring text = FormatText(LocalText(MessageOf(result.status)), {path, Widen(result.Cause())});
  MessageBox(text, LocalText(kStrWarningCaption), MB_OK | MB_ICONERROR);
  return false;
}

}  // namespace tkr
