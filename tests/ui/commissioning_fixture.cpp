/*
 * Puts a plan and its journal on disk, opens the window over the simulator, then works and reads
 * its list through window messages, so tests see what the control itself holds. The journal's
 * blocks come from the plan file as it stands, so WritePlan has to run before WriteJournal. The
 * list and button helpers reach through the optional window and need a successful Open first.
 * Helpers that change something pump the queue before they return, so a test can read the outcome
 * at once.
 */
#include "tests/ui/commissioning_fixture.h"

#include <fstream>

#include "platform/list_view.h"
#include "provision/plan.h"
#include "ui/resource.h"

namespace tkr::test {

namespace {

// EnabledButtons returns ids in this order, so expected lists in tests must follow it.
constexpr int kButtons[] = {IDC_COMM_WRITE_SELECTED, IDC_COMM_AUTOMATIC, IDC_COMM_AUDIT,           IDC_COMM_OPEN_PLAN,
                            IDC_COMM_NEW_PLAN,       IDC_COMM_EDIT_PLAN, IDC_COMM_BUILDING_REPORT, IDCANCEL};

void WriteFile(const std::filesystem::path& path, const std::string& text, bool append) {
  // Binary mode keeps "\n" as one byte; the stream closes on return, so the window can read the
  // file straight away.
  std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  out << text;
}

std::string ReadText(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = ReadAll(path);
  return {bytes.begin(), bytes.end()};
}

}  // namespace

void CommissioningTest::Open(UiLanguage language, std::optional<ConfigBlock> held) {
  window.reset();
  // The simulator is the fixture's own and is not renewed, so a second Open in one test meets the
  // state the first one left.
  window.emplace(simulator.Kit(), language, held);
  ASSERT_TRUE(window->created);
}

void CommissioningTest::WritePlan(const std::string& text) const { WriteFile(PlanPath(), text, false); }

void CommissioningTest::WriteJournal(const std::vector<Attempt>& attempts, bool append) const {
  const provision::Plan plan =
      provision::ReadPlan(ReadText(PlanPath()), [](const std::string&, ConfigBlock&) { return std::string("none"); });
  // An appended text carries no header, since the journal should already start with one.
  std::string text = append ? std::string() : std::string(provision::kJournalHeader) + "\n";
  for (const Attempt& attempt : attempts) {
    provision::JournalEntry entry;
    entry.time = attempt.time;
    entry.location = attempt.location;
    entry.address = 0x40;
    entry.result = attempt.result;
    const provision::PlanRow* row = plan.Find(attempt.location);
    // A location the plan lacks still gets its line, with `after` left as the entry had it.
    if (row != nullptr) entry.after = row->block;
    entry.before = ConfigBlock{};
    entry.version = "test";
    text += provision::FormatJournalLine(entry);
  }
  WriteFile(JournalPath(), text, append);
}

void CommissioningTest::WatchTick() {
  ::SendMessageW(Hwnd(), WM_TIMER, 1, 0);
  // The timer's handler has already returned; this delivers whatever it posted.
  Pump(&window->dialog);
}

int CommissioningTest::RowCount() const {
  return static_cast<int>(::SendMessageW(Item(Hwnd(), IDC_COMM_LIST), LVM_GETITEMCOUNT, 0, 0));
}

std::wstring CommissioningTest::Cell(int row, int column) const {
  win::CListCtrl list;
  list.BindControl(Item(Hwnd(), IDC_COMM_LIST));
  return list.GetItemText(row, column);
}

std::vector<std::wstring> CommissioningTest::Column(int column) const {
  std::vector<std::wstring> cells;
  for (int row = 0; row < RowCount(); ++row) cells.push_back(Cell(row, column));
  return cells;
}

std::wstring CommissioningTest::Heading(int column) const {
  wchar_t text[128] = {};
  LVCOLUMNW look{};
  look.mask = LVCF_TEXT;
  look.pszText = text;
  // Counted in characters, not bytes: 128, the closing null included.
  look.cchTextMax = static_cast<int>(std::size(text));
  if (!::SendMessageW(Item(Hwnd(), IDC_COMM_LIST), LVM_GETCOLUMNW, static_cast<WPARAM>(column),
                      reinterpret_cast<LPARAM>(&look))) {
    return L"(none)";
  }
  return text;
}

int CommissioningTest::StateIcon(int row) const {
  LVITEMW item{};
  item.mask = LVIF_IMAGE;
  item.iItem = row;
  ::SendMessageW(Item(Hwnd(), IDC_COMM_LIST), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  // For a row that does not exist this stays 0, which is also the first image's index.
  return item.iImage;
}

int CommissioningTest::SelectedRow() const {
  // Searching from -1 includes row 0; the answer is -1 when nothing is selected.
  return static_cast<int>(
      ::SendMessageW(Item(Hwnd(), IDC_COMM_LIST), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void CommissioningTest::SelectRow(int row) {
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  ::SendMessageW(Item(Hwnd(), IDC_COMM_LIST), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
  Pump(&window->dialog);
}

std::vector<int> CommissioningTest::EnabledButtons() const {
  std::vector<int> enabled;
  for (int id : kButtons) {
    if (IsEnabled(Hwnd(), id)) enabled.push_back(id);
  }
  return enabled;
}

}  // namespace tkr::test
