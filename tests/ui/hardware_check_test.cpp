// The hardware check window under Wine, as a user meets it: beside the
// substitute iowkit.dll (the program's own loader finds it in bin/, beside
// this test), or with the library checks pointed at folders of the test's
// own (none there, a 32-bit one). Each row, its icon and the verdict; what
// Copy puts on the clipboard against what tkr20 doctor prints; and a saved
// recording replayed by tkr20 to the same checks.
#include <windows.h>
#include <commctrl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "device/diagnosis_library.h"
#include "device/kit_loader.h"
#include "device/pe_image.h"
#include "i18n/string_ids.h"
#include "sim/setup_text.h"
#include "sim/sim_control.h"
#include "sim/simulator.h"
#include "tests/support/pe_image_builder.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/utf8.h"
#include "tests/ui/dialog_harness.h"
#include "tests/ui/hardware_check_closer.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/hardware_check/hardware_check_dialog.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Rows() folds a negative image index to this value, so a row without an icon compares equal
// however the list marks it.
constexpr int kNoIcon = -1;  // a line of what a check found
// Compared directly with the image index of a list item, so these numbers have to follow the order
// of the icons in the dialog's image list.
constexpr int kOk = 0, kWarning = 1, kFailure = 2;

struct Row {
  int icon;
  std::string check;
  std::string found;  // the start of what the row says was found
  std::string toDo;   // the start of what to do; empty: nothing
};

// GoogleTest picks this up to print a Row, alone or inside a vector, so a failed comparison shows
// readable cells instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << row.icon << " | " << row.check << " | " << row.found << " | " << row.toDo;
}

// The row goes in the message's wParam and the column in the structure. The list copies the text
// into the local buffer, which is then converted to UTF-8 to match the literals in the expected
// rows.
std::string Cell(HWND list, int item, int column) {
  wchar_t text[1024] = {};
  LVITEMW cell{};
  cell.iSubItem = column;
  cell.pszText = text;
  // Counts characters including the terminating null, so a cell longer than 1023 characters
  // arrives cut off.
  cell.cchTextMax = 1024;
  ::SendMessageW(list, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&cell));
  return Utf8(text);
}

// Reads the list as the user sees it, top to bottom: the icon from the item itself, then the three
// columns through Cell().
std::vector<Row> Rows(HWND dialog) {
  const HWND list = Item(dialog, IDC_CHECK_LIST);
  std::vector<Row> rows;
  const int count = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int item = 0; item < count; ++item) {
    // Unlike the text message in Cell(), LVM_GETITEMW takes the row from iItem, and it fills in
    // only what the mask asks for.
    LVITEMW image{};
    image.mask = LVIF_IMAGE;
    image.iItem = item;
    ::SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&image));
    rows.push_back({image.iImage < 0 ? kNoIcon : image.iImage, Cell(list, item, 0), Cell(list, item, 1),
                    Cell(list, item, 2)});
  }
  return rows;
}

// Each row as expected: the same icon and check, and what was found and
// what to do starting as expected.
void ExpectRows(const std::vector<Row>& expected, const std::vector<Row>& actual) {
  // Stops here on a different row count, because the loop indexes both vectors with the same i. It
  // prints all actual rows, which shows the missing or extra one. Being fatal only to this helper,
  // it lets the calling test carry on.
  ASSERT_EQ(expected.size(), actual.size()) << ::testing::PrintToString(actual);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(expected[i].icon, actual[i].icon) << actual[i];
    EXPECT_EQ(expected[i].check, actual[i].check) << actual[i];
    // Only the start is compared, since the rest of a cell can hold a path, a file version or a
    // measured time that differs between machines and runs.
    EXPECT_THAT(actual[i].found, StartsWith(expected[i].found));
    // Every text starts with an empty prefix, so StartsWith would accept any advice here. A row
    // that expects no advice needs the exact comparison.
    if (expected[i].toDo.empty()) {
      EXPECT_EQ("", actual[i].toDo);
    } else {
      EXPECT_THAT(actual[i].toDo, StartsWith(expected[i].toDo));
    }
  }
}

// Pumps until the check has ended; a check that never ends fails the test
// once it has had far longer than any scan takes.
void AwaitCheck(CHardwareCheckDlg& dialog) {
  // Each turn sleeps at least 1 ms, so 120000 turns allow two minutes or more. The messages have
  // to be pumped meanwhile, as the dialog lives on this thread. The wait ends on the first
  // non-null Result(), so after a repeated check it only works if the old result has been dropped
  // by then.
  for (int turn = 0; turn < 120000 && dialog.Result() == nullptr; ++turn) {
    Pump(&dialog);
    ::Sleep(1);
  }
  ASSERT_NE(nullptr, dialog.Result()) << "the hardware check did not end";
}

// The substitute iowkit.dll beside this test, set up as `setup` says (null: its default bus).
void SetUpSubstituteKit(const char* setup) {
  // Searches only the folder of the running executable, so a copy elsewhere on the search path is
  // not picked up. The module is not released here, which keeps its set-up in force after this
  // function returns; Windows hands out the same loaded module when the same file is loaded again.
  const HMODULE kit = ::LoadLibraryExW(L"iowkit.dll", nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR);
  ASSERT_NE(nullptr, kit);
  // The function is looked up by ordinal, not by name. The step through void (*)() keeps compilers
  // from warning about a cast between unrelated function types.
  const auto configure = reinterpret_cast<TkrSimConfigureFn>(
      reinterpret_cast<void (*)()>(::GetProcAddress(kit, MAKEINTRESOURCEA(TKR_SIM_CONFIGURE))));
  ASSERT_NE(nullptr, configure);
  // Any answer but 1 means the set-up was not taken, and the rows that follow would describe some
  // other bus.
  ASSERT_EQ(1, configure(setup));
}

// The name of the running executable, which here is the test's own. The messages of the library
// checks name that program, so the expected texts are built from it rather than from a fixed name.
std::string ProgramFile() {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::filesystem::path(path).filename().string();
}

// The library checks over a program folder and a system folder of the test's own.
PlatformCheck LibraryIn(const std::filesystem::path& program, const std::filesystem::path& system) {
  // Both paths are captured by value, because the check runs later, inside the dialog, when the
  // references passed in may no longer be valid.
  return [program, system](Diagnosis& diagnosis) {
    return LibraryChecks(diagnosis,
                         {{Utf8(program.wstring()), "program", Said(kStrDoctorProgramFolder, {ProgramFile()})},
                          {Utf8(system.wstring()), "system", Said(kStrDoctorSystemFolder)}},
                         ProgramFile(), PlatformLibraryFiles());
  };
}

// The library as the loader finds it beside this test, then the dongle.
std::vector<Row> SubstituteKitRows() {
  // These seven rows come first in each case that uses the real folders; the bus rows are appended
  // with Then(). Texts that go on with a path or version stop before it.
  return {{kOk, "iowkit.dll", "iowkit.dll gefunden: ", ""},
          {kOk, "Dateiversion", "Dateiversion von iowkit.dll: ", ""},
          {kOk, "32 oder 64 Bit", "iowkit.dll ist ein 64-Bit-Abbild (64-bit x86 (AMD64))", ""},
          {kOk, "Funktionen des Kits", "iowkit.dll hat die Funktionen des Kits mit den Ordinalzahlen 1, 2, 3, 4 und 11",
           ""},
          {kOk, "Dongle", "Dongle: Produkt-ID 0x1503 (IO-Warrior56)", ""},
          {kOk, "Angeschlossene Dongles", "angeschlossene Dongles: 1 (0x1503)", ""},
          {kOk, "I2C-Modus", "I2C-Modus eingeschaltet", ""}};
}

// Takes the first list by value, so it can be extended and returned without touching the caller's.
std::vector<Row> Then(std::vector<Row> rows, const std::vector<Row>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

// Closes the list whenever the bus was scanned, even if nothing on it answered. The text stops
// before the measured figures.
const Row kTiming{kOk, "Übertragungszeiten", "Dauer von ", ""};

TEST(HardwareCheck, ListsEachCheckWithItsIconAndSaysTheVerdict) {
  ScratchFolder scratch("tkr-hardware-check");
  const std::filesystem::path program = scratch.path() / "program";
  const std::filesystem::path system = scratch.path() / "system";
  std::filesystem::create_directories(program);
  std::filesystem::create_directories(system);
  struct Case {
    const char* name;
    const char* bus;  // the substitute kit's set-up; null: its default, a TKR20 at 0x40
    // Three states: without a value the dialog runs PlatformChecks; an empty value selects the
    // test's own folders and leaves them without the library; otherwise the bytes are written
    // there as iowkit.dll.
    std::optional<std::string> library;  // beside the program in the test's own folders; none: the real folders
    std::vector<Row> rows;
    std::string verdict;  // its start
  };
  // An image built in memory for the wrong machine. The checks over the kit are expected to be
  // left out after it, so it is examined as a file and never has to run.
  const std::string i386 = Image().Machine(kMachineI386).Exports(1, std::vector<bool>(11, true)).Bytes();
  const std::vector<Case> cases = {
      {"the substitute kit, a TKR20 at 0x40",
       nullptr,
       std::nullopt,
       Then(SubstituteKitRows(),
            {{kOk, "I2C-Bus", "Busabfrage: 1 Gerät(e) antworten", ""},
             {kNoIcon, "0x40", "Typ 13 (TKR20)", ""},
             {kOk, "Konfiguration", "Konfiguration des TKR20 an 0x40:", ""},
             {kNoIcon, "Tastwippen", "2 Tastwippen", ""},
             {kNoIcon, "Tastwippe 1 - A", "DIMMEN 2-Tast-Bedienung, Alle", ""},
             {kNoIcon, "Tastwippe 1 - B", "folgt Tastwippe 1 - A", ""},
             {kNoIcon, "Tastwippe 2 - A", "SZENE aufrufen, Gehe zu 3, Gruppe 2", ""},
             {kNoIcon, "Tastwippe 2 - B", "Fester Dimmwert, 50%, Einzeln 5", ""},
             kTiming}),
       "Alles in Ordnung"},
      {"no iowkit.dll",
       nullptr,
       "",
       {{kFailure, "iowkit.dll", "iowkit.dll liegt weder neben " + ProgramFile() + " noch im Systemordner",
         "legen Sie die 64-Bit-iowkit.dll des IO-Warrior-Kits neben " + ProgramFile()},
        {kWarning, "Prüfungen über das Kit", "übrige Prüfungen ausgelassen: sie brauchen das Dongle", ""}},
       "Fehler: iowkit.dll liegt weder neben " + ProgramFile() + " noch im Systemordner"},
      {"a 32-bit iowkit.dll",
       nullptr,
       i386,
       {{kOk, "iowkit.dll", "iowkit.dll gefunden: ", ""},
        {kWarning, "Dateiversion", "iowkit.dll trägt keine Dateiversion", "prüfen Sie, ob sie aus dem IO-Warrior-Kit"},
        {kFailure, "32 oder 64 Bit",
         "iowkit.dll ist ein Abbild für 32-bit x86 (i386), das " + ProgramFile() + " (64 Bit) nicht laden kann",
         "ersetzen Sie sie durch die 64-Bit-iowkit.dll des IO-Warrior-Kits"},
        {kWarning, "Prüfungen über das Kit", "übrige Prüfungen ausgelassen", ""}},
       "Fehler: iowkit.dll ist ein Abbild für 32-bit x86 (i386)"},
      {"an empty bus",
       "",
       std::nullopt,
       Then(SubstituteKitRows(),
            {{kFailure, "I2C-Bus", "Busabfrage: am I2C-Bus antwortet kein Gerät (gerade Adressen 0x02 bis 0xFE abgefragt)",
              "prüfen Sie Kabel und Versorgung des Wandtasters"},
             kTiming}),
       "Fehler: Busabfrage: am I2C-Bus antwortet kein Gerät"},
      {"a device of another type",
       "switch 0x60 type 7",
       std::nullopt,
       Then(SubstituteKitRows(),
            {{kFailure, "I2C-Bus", "Busabfrage: kein TKR20 am I2C-Bus, nur andere Geräte",
              "prüfen Sie, ob der Wandtaster angeschlossen ist"},
             {kNoIcon, "0x60", "Typ 7 (anderes Gerät)", ""},
             kTiming}),
       "Fehler: Busabfrage: kein TKR20 am I2C-Bus, nur andere Geräte"},
  };
  for (const Case& check : cases) {
    SCOPED_TRACE(check.name);
    // Has to come before the dialog is created: the check starts by itself then, with no click in
    // this test, and would otherwise scan the bus of the previous case.
    SetUpSubstituteKit(check.bus);
    // The cases share one folder, so the library of an earlier case must go first. Removing a file
    // that is not there is no error.
    std::filesystem::remove(program / "iowkit.dll");
    if (check.library && !check.library->empty()) {
      // The stream is a temporary, so it is flushed and closed at the end of this statement and
      // the file is complete before the check reads it.
      std::ofstream(program / "iowkit.dll", std::ios::binary) << *check.library;
    }
    const PlatformCheck platform = check.library ? LibraryIn(program, system) : PlatformCheck(PlatformChecks);
    // Lives for one turn of the loop, so the window is destroyed before the next case changes the
    // substitute kit.
    Modeless<CHardwareCheckDlg> ui(LoadedKit(), UiLanguage::German, nullptr, platform);
    ASSERT_TRUE(ui.created);
    AwaitCheck(ui.dialog);
    ExpectRows(check.rows, Rows(ui.hwnd()));
    EXPECT_THAT(Utf8(Text(ui.hwnd(), IDC_CHECK_VERDICT)), StartsWith(check.verdict));
    for (int button : {IDC_CHECK_AGAIN, IDC_CHECK_COPY, IDC_CHECK_SAVE_RECORDING, IDCANCEL}) {
      EXPECT_TRUE(IsEnabled(ui.hwnd(), button)) << button;
    }
  }
  // The set-up belongs to the loaded module, not to a case, so the default bus is put back for
  // tests that run later in this process.
  SetUpSubstituteKit(nullptr);
}

TEST(HardwareCheck, OnlyReadsAndChecksAgainOnRequest) {
  sim::Simulator simulator;
  Modeless<CHardwareCheckDlg> ui(simulator.Kit(), UiLanguage::English, nullptr, nullptr);
  AwaitCheck(ui.dialog);
  EXPECT_EQ(L"All checks passed", Text(ui.hwnd(), IDC_CHECK_VERDICT));
  // The first check began when the dialog was created. Its single block read is the baseline:
  // after one more check the total must be 2, with both write counters still at 0.
  const int reads = simulator.Counts().Of(sim::Operation::kBlockRead);
  EXPECT_EQ(1, reads);

  Click(ui.dialog, IDC_CHECK_AGAIN);
  // Click() pumps before it returns, so this also relies on the check taking longer than that one
  // pump.
  EXPECT_FALSE(IsEnabled(ui.hwnd(), IDC_CHECK_AGAIN));  // while it runs
  AwaitCheck(ui.dialog);
  EXPECT_EQ(2, simulator.Counts().Of(sim::Operation::kBlockRead));
  EXPECT_EQ(0, simulator.Counts().Of(sim::Operation::kBlockWrite));
  EXPECT_EQ(0, simulator.Counts().Of(sim::Operation::kOtherWrite));
  EXPECT_EQ(L"All checks passed", Text(ui.hwnd(), IDC_CHECK_VERDICT));
}

TEST(HardwareCheck, TheMenuItemLetsGoOfTheDongleAndOpensTheCheckInTheWindowsLanguage) {
  for (UiLanguage language : {UiLanguage::German, UiLanguage::English}) {
    MainDialogUi ui;
    ui.State().SwitchLanguage(language);
    ui.ClickAnswering(IDC_CONNECT);
    ASSERT_NE(nullptr, ui.State().Dongle());
    // Must exist before the command is sent: the check window is modal, and the command would not
    // return until something closed it.
    HardwareCheckCloser closer;
    ui.CommandAnswering(ID_HELP_CHECK_HARDWARE);
    EXPECT_EQ(nullptr, ui.State().Dongle());
    ASSERT_EQ(1u, closer.Seen().size());
    EXPECT_EQ(language == UiLanguage::German ? L"Hardware prüfen" : L"Check hardware", closer.Seen()[0]);
    // Its check ran on the dongle the main window let go of.
    EXPECT_GT(ui.Sim().Counts().Of(sim::Operation::kBlockRead), 1);
  }
}

// ---- what the console tool says of the same bus ----

struct ToolRun {
  // The tool's exit code, or 0xFFFF when the process could not be started at all.
  DWORD code = 0;
  std::string out;
};

// tkr20.exe beside this test, with these arguments; its standard output.
ToolRun RunTool(const std::wstring& arguments) {
  // Makes both pipe ends inheritable; the read end is then taken out again, so the child receives
  // only the end it writes to.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  ::CreatePipe(&read, &write, &inherit, 0);
  ::SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdOutput = write;
  // Errors go down the same pipe, so a failed run shows its reason in the text that the tests
  // print.
  start.hStdError = write;
  start.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  wchar_t self[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::wstring tool = (std::filesystem::path(self).parent_path() / L"tkr20.exe").wstring();
  // The program path is quoted in case a folder name has spaces. The arguments are appended as
  // they are, so a caller quotes its own paths.
  std::wstring command = L"\"" + tool + L"\" " + arguments;
  PROCESS_INFORMATION process{};
  ToolRun run;
  // CreateProcessW may write into the command line, hence the modifiable buffer from data().
  // Handle inheritance must be on for the child to get the pipe, and the null environment passes
  // on this process's variables.
  if (!::CreateProcessW(tool.c_str(), command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &start, &process)) {
    run.code = 0xFFFF;
    return run;
  }
  ::CloseHandle(write);
  // The parent's write end is closed by now; while it stayed open, ReadFile would never report the
  // end of the output. Reading comes before waiting for the process, because a tool with more
  // output than the pipe holds would block and never exit.
  char buffer[4096];
  DWORD got = 0;
  while (::ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0) run.out.append(buffer, got);
  ::WaitForSingleObject(process.hProcess, INFINITE);
  ::GetExitCodeProcess(process.hProcess, &run.code);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  ::CloseHandle(read);
  return run;
}

std::string ClipboardText() {
  std::string text;
  // Returned as text rather than raised as an error, so the comparison in the test fails and shows
  // the cause.
  if (!::OpenClipboard(nullptr)) return "(the clipboard cannot be opened)";
  // The handle still belongs to the clipboard: it is locked, copied and unlocked before the
  // clipboard is closed, and never freed here. Without Unicode text the result stays empty.
  if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
    text = Utf8(static_cast<const wchar_t*>(::GlobalLock(data)));
    ::GlobalUnlock(data);
  }
  ::CloseClipboard();
  return text;
}

// Line ends as the console writes them, and the times, which differ from
// run to run, as "T".
std::string Comparable(std::string text) {
  text = std::regex_replace(text, std::regex("\r\n"), "\n");
  // Matches a decimal comma with three digits, so "12,345 ms" becomes "T ms" while "12.345 ms"
  // stays as it is. Both texts therefore have to be in German, which is why the tool is run with
  // --lang de.
  return std::regex_replace(text, std::regex("[0-9]+,[0-9]{3} ms"), "T ms");
}

TEST(HardwareCheck, CopiesTheResultAsTkr20DoctorPrintsIt) {
  // The simulator in process is no kit of the platform's, as tkr20's --kit sim.
  const char* const kBus = "switch 0x40; switch 0x60 type 7";
  // The set-up is parsed by a lambda called on the spot. It returns a value, so only the non-fatal
  // EXPECT macros can be used inside it.
  sim::Simulator simulator([&] {
    sim::Setup setup;
    std::string error;
    EXPECT_TRUE(sim::ApplySetupText(kBus, setup, error)) << error;
    return setup;
  }());
  Modeless<CHardwareCheckDlg> ui(simulator.Kit(), UiLanguage::German, nullptr, nullptr);
  AwaitCheck(ui.dialog);
  Click(ui.dialog, IDC_CHECK_COPY);
  const std::string copied = ClipboardText();

  ::SetEnvironmentVariableW(L"TKR_SIM_SETUP", std::wstring(kBus, kBus + std::strlen(kBus)).c_str());
  // The tool inherits TKR_SIM_SETUP, set just before to the same text as the simulator above, so
  // both describe the same bus. The variable is removed again right afterwards.
  const ToolRun doctor = RunTool(L"doctor --kit sim --lang de");
  ::SetEnvironmentVariableW(L"TKR_SIM_SETUP", nullptr);
  EXPECT_EQ(0u, doctor.code) << doctor.out;
  EXPECT_THAT(Comparable(doctor.out), HasSubstr("\tTastwippe 2 - B\n\t  Modus:"));
  // Checked on the raw text, because Comparable() would hide a missing carriage return.
  EXPECT_THAT(copied, HasSubstr("\r\n"));
  EXPECT_EQ(Comparable(doctor.out), Comparable(copied));
}

TEST(HardwareCheck, SavesARecordingThatTkr20ReplaysToTheSameChecks) {
  ScratchFolder scratch("tkr-hardware-recording");
  const std::filesystem::path file = scratch.path() / "check.jsonl";
  sim::Simulator simulator;
  Modeless<CHardwareCheckDlg> ui(simulator.Kit(), UiLanguage::German, nullptr, nullptr);
  AwaitCheck(ui.dialog);
  std::vector<FileChoice> asked;
  // Stands in for the file dialog: it notes the request and answers with the scratch file. It
  // captures locals by reference, so it is only good while this test runs.
  ui.dialog.SetFileChooser([&](HWND, const FileChoice& choice) -> std::optional<std::wstring> {
    asked.push_back(choice);
    return file.wstring();
  });
  // Has to be in place before the click, since a message box would otherwise wait for a user.
  MessageBoxAnswerer answerer;
  Click(ui.dialog, IDC_CHECK_SAVE_RECORDING);
  // Saving runs the check once more to record it, so there is a new result to wait for.
  AwaitCheck(ui.dialog);
  // The wait ends as soon as the result is there; this delivers what is still queued before the
  // message box is looked for.
  Pump(&ui.dialog);
  ASSERT_EQ(1u, asked.size());
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(FileKind::kRecording, asked[0].kind);
  ASSERT_EQ(1u, answerer.Seen().size());
  EXPECT_EQ(L"Aufzeichnung gespeichert", answerer.Seen()[0].caption);
  EXPECT_THAT(Utf8(answerer.Seen()[0].text), HasSubstr(Utf8(file.wstring())));
  EXPECT_THAT(Utf8(answerer.Seen()[0].text), HasSubstr("Trying it on real hardware"));
  ASSERT_TRUE(std::filesystem::exists(file));

  // Copied only after saving, so the text comes from the recorded run, the one the replay has to
  // reproduce.
  Click(ui.dialog, IDC_CHECK_COPY);
  const std::string copied = ClipboardText();
  const ToolRun replay = RunTool(L"--kit \"replay:" + file.wstring() + L"\" doctor --lang de");
  EXPECT_EQ(0u, replay.code) << replay.out;
  EXPECT_EQ(Comparable(copied), Comparable(replay.out));
}

TEST(HardwareCheck, SaysWhyARecordingCannotBeWritten) {
  ScratchFolder scratch("tkr-hardware-recording");
  sim::Simulator simulator;
  Modeless<CHardwareCheckDlg> ui(simulator.Kit(), UiLanguage::German, nullptr, nullptr);
  AwaitCheck(ui.dialog);
  // A folder where the file should be.
  ui.dialog.SetFileChooser([&](HWND, const FileChoice&) -> std::optional<std::wstring> {
    return scratch.path().wstring();
  });
  // Taken after the first check has ended, so any later read would have to come from the failed
  // save.
  const int reads = simulator.Counts().Of(sim::Operation::kBlockRead);
  MessageBoxAnswerer answerer;
  Click(ui.dialog, IDC_CHECK_SAVE_RECORDING);
  // No wait for a check here: the box must already have come and been answered while Click() ran.
  ASSERT_EQ(1u, answerer.Seen().size());
  EXPECT_EQ(MB_ICONERROR, answerer.Seen()[0].icon);
  EXPECT_THAT(Utf8(answerer.Seen()[0].text), HasSubstr("kann nicht angelegt werden"));
  // Nothing ran: the check waits for a file it can write.
  EXPECT_EQ(reads, simulator.Counts().Of(sim::Operation::kBlockRead));
  // The button has to stay usable so that the user can try again with another file.
  EXPECT_TRUE(IsEnabled(ui.hwnd(), IDC_CHECK_SAVE_RECORDING));
}

}  // namespace
}  // namespace tkr::test
