// The commissioning window on its own, for scripts/commissioning.sh: makes a
// plan and its journal, shows the window on a plan for a screenshot, or
// times opening a plan until its list is drawn.
//
//   tkr_commissioning_driver make FOLDER LOCATIONS JOURNAL_LINES DONE FAILED de|en
//   tkr_commissioning_driver show PLAN de|en
//   tkr_commissioning_driver time PLAN ROUNDS
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "config/native_path.h"
#include "provision/journal.h"
#include "sim/simulator.h"
#include "ui/commissioning/commissioning_dialog.h"
#include "ui/resource.h"

namespace {

using tkr::UiLanguage;

UiLanguage LanguageOf(const std::wstring& word) { return word == L"de" ? UiLanguage::German : UiLanguage::English; }

// German room names for the screenshot, numbered rooms beyond them.
std::string LocationName(std::size_t index, UiLanguage language) {
  static const char* const kRooms[] = {"Flur EG", "Flur 1.OG", "Treppenhaus", "Küche",  "Wohnzimmer", "Bad",
                                       "Büro 1",  "Büro 2",    "Besprechung", "Keller", "Garage",     "Dachboden"};
  if (language == UiLanguage::German && index < std::size(kRooms)) return kRooms[index];
  return (language == UiLanguage::German ? "Raum " : "Room ") + std::to_string(index + 1);
}

constexpr const char* kConfigurations[] = {
    "2,mode=dim-2-button address=all,mode=go-to-scene scene=3 address=group:2",
    "1,mode=on-off-1-button address=device:5,",
    "2,mode=deadman address=group:1,mode=direct-level level=70 address=all",
};

// Attempts round-robin over the locations; the last round leaves `done`
// locations verified and the `failed` after them failed.
int Make(const std::wstring& folder, std::size_t locations, std::size_t lines, std::size_t done, std::size_t failed,
         UiLanguage language) {
  const std::string separator = language == UiLanguage::German ? ";" : ",";
  std::string plan = language == UiLanguage::German ? "Ort;Wippen;1A;2A;Notiz\n" : "location,rockers,1A,2A,note\n";
  for (std::size_t i = 0; i < locations; ++i) {
    std::string cells = kConfigurations[i % std::size(kConfigurations)];
    if (language == UiLanguage::German) std::replace(cells.begin(), cells.end(), ',', ';');
    plan += LocationName(i, language) + separator + cells + separator + (i % 4 == 0 ? "Tür links" : "") + "\n";
  }
  std::ofstream((folder + L"\\plan.csv").c_str(), std::ios::binary) << plan;

  tkr::provision::Plan read = tkr::provision::ReadPlan(plan, [](const std::string&, tkr::ConfigBlock&) { return "-"; });
  if (!read.errors.empty()) return 2;
  std::string journal = std::string(tkr::provision::kJournalHeader) + "\n";
  const std::size_t lastRound = lines > locations ? lines - locations : 0;
  for (std::size_t k = 0; k < lines; ++k) {
    const std::size_t at = k % locations;
    if (k >= lastRound && at >= done + failed) continue;
    tkr::provision::JournalEntry entry;
    entry.time = tkr::provision::FormatUtc(1797350400 + static_cast<std::int64_t>(k) * 37);
    entry.location = read.rows[at].location;
    entry.address = 0x40;
    entry.result = k >= lastRound && at < done ? "verified" : "failed:verify";
    entry.before = tkr::ConfigBlock{};
    entry.after = read.rows[at].block;
    entry.version = "driver";
    journal += tkr::provision::FormatJournalLine(entry);
  }
  std::ofstream((folder + L"\\plan.journal.csv").c_str(), std::ios::binary) << journal;
  return 0;
}

void PumpAll() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

int Show(const std::wstring& plan, UiLanguage language) {
  tkr::sim::Simulator simulator(tkr::sim::DefaultSetup());
  tkr::CCommissioningDlg dialog(simulator.Kit(), language, std::nullopt);
  if (!dialog.Create()) return 3;
  // Opening selects the next location not done, as the operator's line names it.
  if (!dialog.OpenPlan(plan)) return 4;
  ::SetFocus(::GetDlgItem(dialog, IDC_COMM_LIST));
  PumpAll();
  RECT frame;
  ::GetWindowRect(dialog, &frame);
  std::printf("window %ld %ld %ld %ld\n", frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
  std::fflush(stdout);
  MSG message;
  while (!dialog.HasEnded() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!dialog.PreTranslateMessage(&message)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }
  return 0;
}

// From the click's start to the list drawn with its rows: read the plan and
// the journal, work out the states, fill the list and paint it.
int Time(const std::wstring& plan, int rounds) {
  tkr::sim::Simulator simulator(tkr::sim::DefaultSetup());
  for (int round = 0; round < rounds; ++round) {
    tkr::CCommissioningDlg dialog(simulator.Kit(), UiLanguage::German, std::nullopt);
    if (!dialog.Create()) return 3;
    PumpAll();
    LARGE_INTEGER start, end;
    ::QueryPerformanceCounter(&start);
    if (!dialog.OpenPlan(plan)) return 4;
    ::UpdateWindow(::GetDlgItem(dialog, IDC_COMM_LIST));
    ::QueryPerformanceCounter(&end);
    const auto rows = ::SendDlgItemMessageW(dialog, IDC_COMM_LIST, LVM_GETITEMCOUNT, 0, 0);
    std::printf("round %d: %lld rows shown in %.1f ms\n", round + 1, static_cast<long long>(rows),
                Milliseconds(start, end));
    dialog.DestroyWindow();
    PumpAll();
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_LINK_CLASS};
  ::InitCommonControlsEx(&controls);
  const std::vector<std::wstring> args(argv + 1, argv + argc);
  if (args.size() == 7 && args[0] == L"make") {
    return Make(args[1], std::stoul(args[2]), std::stoul(args[3]), std::stoul(args[4]), std::stoul(args[5]),
                LanguageOf(args[6]));
  }
  if (args.size() == 3 && args[0] == L"show") return Show(args[1], LanguageOf(args[2]));
  if (args.size() == 3 && args[0] == L"time") return Time(args[1], std::stoi(args[2]));
  std::fprintf(stderr,
               "usage: make FOLDER LOCATIONS JOURNAL_LINES DONE FAILED de|en | show PLAN de|en | time PLAN ROUNDS\n");
  return 2;
}
