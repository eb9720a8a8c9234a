// The commissioning window: a building's plan as a list of its locations with
// their states from the journal (or the plan's errors), a summary, the
// operator's line, and the buttons that open, make, edit and report a plan
// and work the switches. What a state is, which row is next and how a plan
// reads all come from provision/; this window only shows and asks.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "block/config_block.h"
#include "device/kit.h"
#include "i18n/text_table.h"
#include "platform/dialog.h"
#include "platform/list_view.h"
#include "platform/notification_guard.h"
#include "platform/resize_layout.h"
#include "platform/timer.h"
#include "platform/gdi_objects.h"
#include "platform/result_inbox.h"
#include "provision/journal.h"
#include "provision/plan.h"
#include "provision/plan_status.h"
#include "ui/commissioning/plan_rows.h"
#include "ui/commissioning/plan_watch.h"
#include "ui/commissioning/run_words.h"
#include "ui/commissioning/run_worker.h"
#include "ui/file_dialog.h"

namespace tkr {

namespace test {
class CommissioningState;
class CommissioningRunState;
}
struct CommissioningMessageMap;

class CCommissioningDlg : public win::CDialog {
 public:
  // `kit` must outlive the window. `held`: the configuration the main dialog
  // held as commissioning began (read out, transmitted, opened or edited),
  // which a new plan's example row describes. `chooseFile` asks for the
  // files, as the main dialog does.
  CCommissioningDlg(const KitFunctions& kit, UiLanguage language, std::optional<ConfigBlock> held,
                    HWND parent = nullptr, FileChooser chooseFile = ChooseFileWithShellDialog);
  ~CCommissioningDlg() override;

  // Opens the plan at `path` (its journal beside it) and shows it; a plan
  // that cannot be read leaves the one shown before, after saying why.
  bool OpenPlan(const std::wstring& path);

 private:
  friend class test::CommissioningState;
  friend struct CommissioningMessageMap;

  // ---- the switch work (run_*.cpp) ----
  friend class test::CommissioningRunState;
  // Buttons 1304..1306 and the close question while the automatic runs; the
  // worker that owns the dongle link for a run lives there too. The run takes
  // m_kit and m_language, reads m_planPath, m_journalPath, m_plan, m_status
  // and m_selected (SelectLocation moves the selection), and calls
  // ReloadState() after each line it appends to the journal. The file watch
  // leaves the plan alone while m_running.
  void OnWriteSelected();
  void OnAutomatic();
  void OnAudit();
  // Asked when the window is to close while m_running: true lets it close
  // (the run has been stopped between switches).
  bool ConfirmCloseWhileRunning();
  // Everything but 1305 and Close is disabled while it is true.
  bool m_running = false;
  // The operator's line's font and the inbox of the worker's events (OnInitDialog).
  void SetUpRun();
  // The worker's events, the operator line's colour, the inbox's end.
  bool OnRunMessage(UINT message, WPARAM w, LPARAM l, LRESULT& result);
  void StartRun(RunKind kind);
  void OnRunEvent(const RunEvent& event);
  void ShowOperatorLine(const OperatorLine& line);
  // A plan just opened: the next open location, selected, and how to begin, or
  // that all are done.
  void ShowReadyLine();
  void CallOperator();
  std::string Said(const TextMessage& message) const;
  RunWorker m_worker;
  win::ResultInbox<RunEvent> m_runEvents{win::AppMessage(27)};
  RunKind m_runKind = RunKind::kWrite;
  LineLook m_lineLook = LineLook::kNeutral;
  win::CFont m_operatorFont;
  // Between probes while the automatic waits: five a second, as the console's.
  std::chrono::milliseconds m_pollInterval{200};
  // ---- end of the switch work's section ----

  // ---- commissioning_dialog.cpp: the window itself ----
  std::wstring LocalText(unsigned id) const;
  // A message box owned by the window, the language libraries let go meanwhile.
  int ShowMessageBox(const std::wstring& text, unsigned captionId, UINT type) const;
  void SetLanguageTexts();
  // Which buttons may be used now: no plan, a plan with errors, a run.
  void UpdateEnables();
  void OnClose();

  // ---- plan_list.cpp: the list and the summary ----
  void SetUpList();
  // The columns of the rows or of the errors, whichever the plan needs.
  void ShowColumns();
  // Fills the list and the summary from m_plan and m_status, selecting
  // m_selected again where the plan still has it.
  void ShowPlan();
  void ShowSummary();
  void ShowCaption();
  LRESULT OnListDisplayInfo(NMHDR& header);
  LRESULT OnListItemChanged(NMHDR& header);
  // The selected row's location, or empty.
  std::string SelectedLocation() const;
  void SelectLocation(const std::string& location);

  // ---- plan_loading.cpp: the plan and its journal from disk ----
  // Reads both into the members, or changes nothing (saying why when `tell`).
  bool ReadPlanAndJournal(const std::wstring& path, bool tell);
  // Reads the plan and its journal again, keeping the selection by location.
  void ReloadPlan();
  // Reads the journal again and refreshes the rows and the summary.
  void ReloadState();
  // Timer tick: reloads what changed on disk.
  void OnWatchTick();

  // ---- plan_commands.cpp: buttons 1307..1310 ----
  void OnOpenPlanClicked();
  void OnNewPlan();
  void OnEditPlan();
  void OnBuildingReport();
  std::optional<std::wstring> ChooseFile(const FileChoice& choice) const;
  std::wstring StartFolder() const;

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  bool OnMessage(UINT message, WPARAM w, LPARAM l, LRESULT& result) override;

 private:
  // ---- state ----
  const KitFunctions m_kit;
  UiLanguage m_language;
  std::optional<ConfigBlock> m_held;
  std::wstring m_planPath;     // empty: no plan open
  std::wstring m_journalPath;  // beside the plan
  provision::Plan m_plan;
  provision::JournalText m_journal;
  provision::PlanStatus m_status;  // points into m_plan and m_journal
  std::string m_selected;          // the selected location, kept across reloads
  win::CListCtrl m_list;
  win::NotificationGuard m_guard;
  HIMAGELIST m_stateIcons = nullptr;
  CellWords m_words;
  bool m_showingErrors = false;  // the list's columns are the errors'
  bool m_hasColumns = false;
  win::ResizeLayout m_layout;
  PlanWatch m_watch;
  win::CTimer m_watchTimer{1};

  // ---- seams ----
  // Asks the user for a file; tests answer with a path of their own.
  FileChooser m_chooseFile;
  // Opens a file in the program the user has for it (the plan, a report).
  std::function<void(HWND owner, const std::wstring& path)> m_openInShell;
};

}  // namespace tkr
