// The plan and its journal as the window reads them: the plan whole, the
// .tkr files its rows name by the rules of a run that writes switches (a
// file that can only be read leniently is an error of its row), the journal
// beside it read only. The watch reloads either when it changes on disk.
#include "config/lenient_reading.h"
#include "config/native_path.h"
#include "config/tkr_file.h"
#include "i18n/format_text.h"
#include "i18n/localized_string.h"
#include "i18n/string_ids.h"
#include "i18n/wide_text.h"
#include "provision/journal_opening.h"
#include "provision/plan_files.h"
#include "ui/commissioning/commissioning_dialog.h"
#include "ui/file_cause_text.h"

namespace tkr {

namespace {

std::wstring JournalPathOf(const std::wstring& plan) {
  return NativePathOf(provision::JournalNameFor(ToUtf8(plan), ""));
}

// Why a named .tkr file cannot give its row's block, in `language`; empty
// when it can.
std::string NamedFileProblem(const std::wstring& path, ConfigBlock& block, UiLanguage language) {
  const std::wstring library(LanguageLibraryOf(language));
  const std::wstring& name = path;
  const TkrFileResult result = LoadTkrFile(path, block);
  if (result.status == TkrFileStatus::kRefusedContent) {
    return ToUtf8(FormatText(LoadLocalizedString(kStrCommNamedFileNotValid, library), {name}));
  }
  if (!result.ok()) {
    const std::wstring cause = FileCauseText(FileError{result.cause, result.error}, language);
    return ToUtf8(FormatText(LoadLocalizedString(kStrCommNamedFileCannotRead, library), {name, cause}));
  }
  const LenientRuling ruling = RuleOn(result.lenient, LenientReading::kRefuse);
  if (!ruling.refusal) return {};
  const std::wstring line = WideOf(TextWith(language, *ruling.refusal));
  return ToUtf8(FormatText(LoadLocalizedString(kStrCommNamedFileLenient, library), {name, line}));
}

}  // namespace

bool CCommissioningDlg::OpenPlan(const std::wstring& path) {
  if (!ReadPlanAndJournal(path, true)) return false;
  m_selected.clear();
  ShowPlan();
  ShowReadyLine();
  return true;
}

bool CCommissioningDlg::ReadPlanAndJournal(const std::wstring& path, bool tell) {
  const LanguageLibraryHold hold;
  const UiLanguage language = m_language;
  provision::PlanFile read = provision::ReadPlanAt(path, [language](const std::wstring& named, ConfigBlock& block) {
    return NamedFileProblem(named, block, language);
  });
  if (read.error) {
    if (tell) {
      const std::wstring cause = FileCauseText(read.error, m_language);
      ShowMessageBox(FormatText(LocalText(kStrCommPlanCannotRead), {path, cause}), kStrWarningCaption,
                     MB_OK | MB_ICONERROR);
    }
    return false;
  }
  const std::wstring journalPath = JournalPathOf(path);
  provision::OpenedJournal journal = provision::ReadJournal(ToUtf8(journalPath));
  if (journal.journal == nullptr) {
    if (tell) {
      const std::wstring why = !journal.refusal ? FileCauseText(journal.error, m_language)
                               : journal.refusal->text == kStrJournalForeign
                                   // The core's words point to --journal, which the window has not.
                                   ? FormatText(LocalText(kStrCommJournalForeign),
                                                {WideOf(journal.refusal->args.at(0)), WideOf(journal.refusal->args.at(1))})
                                   : WideOf(TextWith(m_language, *journal.refusal));
      ShowMessageBox(FormatText(LocalText(kStrCommJournalRefused), {path, why}), kStrWarningCaption,
                     MB_OK | MB_ICONERROR);
    }
    return false;
  }
  m_planPath = path;
  m_journalPath = journalPath;
  m_plan = std::move(read.plan);
  m_journal = journal.journal->Text();
  m_status = provision::StatusOf(m_plan, m_journal);
  m_watch.Watch(m_planPath, m_journalPath);
  return true;
}

void CCommissioningDlg::ReloadPlan() {
  if (m_planPath.empty() || !ReadPlanAndJournal(m_planPath, false)) return;
  ShowPlan();
}

void CCommissioningDlg::ReloadState() {
  if (m_planPath.empty()) return;
  provision::OpenedJournal journal = provision::ReadJournal(ToUtf8(m_journalPath));
  if (journal.journal == nullptr) return;
  m_journal = journal.journal->Text();
  m_status = provision::StatusOf(m_plan, m_journal);
  m_watch.JournalRead();
  ShowPlan();
}

// A run reloads the state itself after each line it writes, and works on
// the plan it started with.
void CCommissioningDlg::OnWatchTick() {
  if (m_running) return;
  switch (m_watch.Check()) {
    case PlanWatch::Change::kPlan: ReloadPlan(); break;
    case PlanWatch::Change::kJournal: ReloadState(); break;
    case PlanWatch::Change::kNone: break;
  }
}

}  // namespace tkr
