// What the commissioning window's tests share: a scratch folder with a plan
// and its journal, the window made modeless on a simulator, and readers of
// its list, summary and buttons.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "provision/journal.h"
#include "sim/simulator.h"
#include "tests/support/scratch_folder.h"
#include "tests/ui/dialog_harness.h"
#include "ui/commissioning/commissioning_dialog.h"
#include "ui/resource.h"

namespace tkr::test {

// The window's own state as the tests read and arrange it (its friend).
class CommissioningState {
 public:
  explicit CommissioningState(CCommissioningDlg& dialog) : m_dialog(dialog) {}
  bool OpenPlan(const std::filesystem::path& path) { return m_dialog.OpenPlan(path.wstring()); }
  void ChooseFilesWith(FileChooser chooser) { m_dialog.m_chooseFile = std::move(chooser); }
  void OpenInShellWith(std::function<void(HWND, const std::wstring&)> open) {
    m_dialog.m_openInShell = std::move(open);
  }
  void SetRunning(bool running) {
    m_dialog.m_running = running;
    m_dialog.UpdateEnables();
  }
  const std::string& Selected() const { return m_dialog.m_selected; }
  bool Running() const { return m_dialog.m_running; }

 private:
  CCommissioningDlg& m_dialog;
};

// One journal line's worth: the location, its result and the block it got.
struct Attempt {
  std::string location;
  std::string result;  // verified, unchanged, failed:<step>
  std::string time = "2026-12-16T16:40:12Z";
};

class CommissioningTest : public testing::Test {
 protected:
  // The window on a fresh simulator, in `language`, with `held` as the main
  // dialog's configuration.
  void Open(UiLanguage language = UiLanguage::German, std::optional<ConfigBlock> held = std::nullopt);

  std::filesystem::path PlanPath() const { return folder.path() / "plan.csv"; }
  std::filesystem::path JournalPath() const { return folder.path() / "plan.journal.csv"; }
  void WritePlan(const std::string& text) const;
  // Journal lines for `attempts`, each with the block the plan gives its
  // location now (read by the core's plan reader).
  void WriteJournal(const std::vector<Attempt>& attempts, bool append = false) const;
  // What a timer tick of the window's file watch does.
  void WatchTick();

  HWND Hwnd() const { return window->hwnd(); }
  CCommissioningDlg& Dlg() { return window->dialog; }
  CommissioningState State() { return CommissioningState(window->dialog); }

  int RowCount() const;
  std::wstring Cell(int row, int column) const;
  std::vector<std::wstring> Column(int column) const;
  std::wstring Heading(int column) const;
  int StateIcon(int row) const;
  int SelectedRow() const;
  // Selects a row as a click on it does.
  void SelectRow(int row);
  std::wstring Summary() const { return Text(Hwnd(), IDC_COMM_SUMMARY); }
  // The buttons 1304..1310 and Close that are enabled, by id.
  std::vector<int> EnabledButtons() const;

  ScratchFolder folder{"tkr-commissioning"};
  sim::Simulator simulator{sim::DefaultSetup()};
  std::optional<Modeless<CCommissioningDlg>> window;
};

// Plans of these tests: three locations by setting columns, in English.
inline constexpr char kThreeLocations[] =
    "location,rockers,1A,2A,address,note\n"
    "Keller,2,mode=dim-2-button address=all,mode=go-to-scene scene=3 address=group:2,0x40,stairs\n"
    "Flur,2,mode=on-off-2-button address=device:5,mode=deadman address=all,,\n"
    "Büro,1,mode=direct-level level=70 address=group:1,,,by the door\n";

}  // namespace tkr::test
