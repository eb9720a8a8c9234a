// "Konfiguration speichern" and "Konfiguration öffnen" on a connected dialog.
// The file choice goes through the dialog's seam; one test drives the
// shell's own file dialog.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/mode_names.h"
#include "i18n/system_message.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

using enum KeySide;

namespace fs = std::filesystem;
using test::MainDialogUi;

// What the simulated switch holds when each test starts, and so the reference for "nothing
// changed". It has to differ from kInFile, or a test that opens a file could not tell whether
// anything was loaded.
const ConfigBlock kMemory = test::BlockOf(0, {{{0x03, 0x02}, {0x05, 0x03}, {0x85, 0x06}, {0xFF, 0x04}}});
// 1A mode 7 at 50 % on all devices, 1B mode 4 scene 2 on address 7, 2A mode 3
// on group 1, 2B mode 5 up to scene 4 on all devices; one rocker.
const ConfigBlock kInFile = test::BlockOf(1, {{{0xFE, 0x7E}, {0x0F, 0x24}, {0x83, 0x03}, {0xFF, 0x45}}});

// Binary mode keeps line ends and zero bytes as they are on disk. A file that cannot be opened
// gives an empty vector, so comparing it with expected bytes fails instead of throwing.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the content is on disk and the file is free before the dialog
// opens it.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Puts a zero after each character, which is UTF-16 little-endian without a byte order mark: "01"
// becomes 30 00 31 00. Works for ASCII text only.
std::vector<std::uint8_t> Utf16(const std::string& text) {
  std::vector<std::uint8_t> bytes;
  for (char c : text) bytes.insert(bytes.end(), {static_cast<std::uint8_t>(c), 0});
  return bytes;
}

// A connected dialog, a fresh folder for files, and a seam that answers with
// the next path (nothing = the user cancelled) and records what it was asked.
class ConfigFiles : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("tkr-files-" + std::to_string(::GetCurrentProcessId()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ui.State().ChooseFilesWith([this](HWND owner, const FileChoice& choice) {
      owners.push_back(owner);
      ownerDrew.push_back(::IsWindowVisible(owner) != FALSE);
      asked.push_back(choice);
      return answer;
    });
    const auto boxes = ui.ClickAnswering(IDC_CONNECT);
    ASSERT_TRUE(boxes.empty()) << test::Describe(boxes);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The answer has to be in place before the command is sent, because the seam is called while
  // CommandAnswering runs. Returns the message boxes that appeared; an empty list means no error
  // and no question.
  std::vector<test::SeenMessageBox> Save(std::optional<fs::path> path) {
    answer = path ? std::optional<std::wstring>(path->wstring()) : std::nullopt;
    return ui.CommandAnswering(ID_FILE_SAVE_CONFIGURATION);
  }
  std::vector<test::SeenMessageBox> Open(std::optional<fs::path> path) {
    answer = path ? std::optional<std::wstring>(path->wstring()) : std::nullopt;
    return ui.CommandAnswering(ID_FILE_OPEN_CONFIGURATION);
  }
  // Everything the panels show, as selections and slider positions.
  std::vector<int> PanelValues() {
    // The order is fixed (rocker, then the lists, then the sliders), so two snapshots can be
    // compared as a whole.
    std::vector<int> values{test::IsChecked(ui.Hwnd(), IDC_ONE_ROCKER)};
    for (const SideIds* lists : {&kModeListIds, &kSceneListIds, &kAddressListIds, &kGroupListIds}) {
      for (int id : *lists) values.push_back(test::ComboSelection(ui.Hwnd(), id));
    }
    for (int id : kSliderIds) values.push_back(test::SliderPosition(ui.Hwnd(), id));
    return values;
  }

  MainDialogUi ui{test::OneSwitchHolding(kMemory)};
  fs::path folder;
  std::optional<std::wstring> answer;
  std::vector<HWND> owners;
  std::vector<bool> ownerDrew;  // the window drew while the file dialog was up
  std::vector<FileChoice> asked;
};

TEST_F(ConfigFiles, SaveWritesTheBlockNotThePanelsAndLeavesTheStatusAlone) {
  test::Select(ui.Dlg(), kModeListIds[Index(k1A)], 4);  // an edit that is not transmitted
  ASSERT_EQ(ui.State().SettingsChanged(), 1);
  const std::wstring statusBefore = test::Text(ui.Hwnd(), IDC_STATUS_TEXT);
  const fs::path file = folder / "saved.tkr";

  const auto boxes = Save(file);
  EXPECT_TRUE(boxes.empty()) << test::Describe(boxes);
  EXPECT_EQ(ReadBytes(file), test::TkrFileBytes(kMemory));
  EXPECT_EQ(ui.State().SettingsChanged(), 1);
  EXPECT_EQ(test::Text(ui.Hwnd(), IDC_STATUS_TEXT), statusBefore);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(asked[0].initialName, L"default.tkr");
  EXPECT_EQ(asked[0].initialFolder, ui.State().ConfigFolder());
  EXPECT_EQ(owners[0], ui.Hwnd());
}

// The box list covers questions as well as errors, so an overwrite prompt from the dialog's own
// code would show up here.
TEST_F(ConfigFiles, SaveReplacesAnExistingFileWithoutAsking) {
  const fs::path file = folder / "old.tkr";
  WriteBytes(file, Utf16("00\nFF;FF\n"));
  const auto boxes = Save(file);
  EXPECT_TRUE(boxes.empty()) << test::Describe(boxes);
  EXPECT_EQ(ReadBytes(file), test::TkrFileBytes(kMemory));
}

TEST_F(ConfigFiles, OpenShowsTheFileInThePanelsAndLeavesTheStatusAlone) {
  const fs::path file = folder / "other.tkr";
  WriteBytes(file, test::TkrFileBytes(kInFile));
  const std::wstring statusBefore = test::Text(ui.Hwnd(), IDC_STATUS_TEXT);

  const auto boxes = Open(file);
  EXPECT_TRUE(boxes.empty()) << test::Describe(boxes);
  EXPECT_EQ(ui.State().Block(), kInFile);
  const HWND dlg = ui.Hwnd();
  EXPECT_TRUE(test::IsChecked(dlg, IDC_ONE_ROCKER));
  EXPECT_EQ(test::ComboSelection(dlg, kModeListIds[Index(k1A)]), 7);
  EXPECT_EQ(test::SliderPosition(dlg, kSliderIds[Index(k1A)]), 50);
  EXPECT_EQ(test::Text(dlg, kValueTextIds[Index(k1A)]), L"50%");
  EXPECT_EQ(test::ComboSelection(dlg, kModeListIds[Index(k1B)]), 2);
  EXPECT_EQ(test::ComboSelection(dlg, kSceneListIds[Index(k1B)]), 2);
  EXPECT_EQ(test::ComboSelection(dlg, kAddressListIds[Index(k1B)]), 7);
  EXPECT_EQ(ui.State().SettingsChanged(), 0);
  EXPECT_EQ(test::Text(dlg, IDC_STATUS_TEXT), statusBefore);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(asked[0].save);
  EXPECT_EQ(asked[0].initialName, L"");
  EXPECT_EQ(asked[0].initialFolder, ui.State().ConfigFolder());
  // The open repaints its refill once, yet not behind the file dialog.
  EXPECT_TRUE(ownerDrew[0]) << "the window drew nothing behind the file dialog";
  EXPECT_TRUE(::IsWindowVisible(dlg)) << "the window still draws nothing after the open";
}

TEST_F(ConfigFiles, AShortFileChangesOnlyTheBytesItReaches) {
  const fs::path file = folder / "short.tkr";
  WriteBytes(file, Utf16("\r\n01\r\nFE;7E\r\n"));
  ASSERT_TRUE(Open(file).empty());
  ConfigBlock expected = kMemory;
  expected[0] = 0x01;
  expected[17] = 0xFE;
  expected[1] = 0x7E;
  EXPECT_EQ(ui.State().Block(), expected);
}

TEST_F(ConfigFiles, SavedAndOpenedAgainGivesTheSameBlockAndPanels) {
  const fs::path file = folder / "round.tkr";
  const std::vector<int> shown = PanelValues();
  ASSERT_TRUE(Save(file).empty());
  test::Select(ui.Dlg(), kModeListIds[Index(k2A)], 1);
  ASSERT_NE(PanelValues(), shown);
  ASSERT_TRUE(Open(file).empty());
  EXPECT_EQ(ui.State().Block(), kMemory);
  EXPECT_EQ(PanelValues(), shown);
}

TEST_F(ConfigFiles, CancellingEitherDialogChangesNothing) {
  const std::vector<int> shown = PanelValues();
  EXPECT_TRUE(Save(std::nullopt).empty());
  EXPECT_TRUE(Open(std::nullopt).empty());
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(ui.State().Block(), kMemory);
  EXPECT_EQ(PanelValues(), shown);
}

// Each failure names the file, changes neither the block nor the panels, and
// leaves a file that was there as it was.
TEST_F(ConfigFiles, FailuresNameTheFileAndChangeNothing) {
  struct Case {
    const char* name;
    bool save;
    fs::path file;
    std::vector<std::uint8_t> content;  // written first unless empty
    bool heldOpen;  // another program has it open without sharing
    std::wstring start;                 // what the message starts with, before the file name
    std::wstring afterName;             // what follows the quoted file name
  };
  const std::wstring notOpened = L"\" konnte nicht geöffnet werden:\n";
  const std::wstring notSaved = L"\" konnte nicht gespeichert werden:\n";
  const std::wstring notChanged = L"\nDie Einstellungen wurden nicht geändert.";
  const std::wstring notFound = L"Die Datei oder ein Ordner auf ihrem Pfad wurde nicht gefunden.";
  const std::wstring notAFile =
      L"Der Name gehört zu einem Ordner, einem Gerät oder etwas anderem, das keine gewöhnliche Datei ist.";
  const std::vector<Case> cases = {
      {"a line without its second value", false, folder / "bad.tkr", Utf16("00\nFE;14\nFE\n"), false,
       L"Die Datei \"", L"\" ist keine gültige Konfigurationsdatei.\nDie Einstellungen wurden nicht geändert."},
      {"a file that is not text", false, folder / "program.tkr", {'M', 'Z', 0x90, 0, 3, 0, 0, 0}, false,
       L"Die Datei \"", L"\" ist keine gültige Konfigurationsdatei.\nDie Einstellungen wurden nicht geändert."},
      {"no such file to open", false, folder / "missing.tkr", {}, false, L"Die Datei \"",
       notOpened + notFound + notChanged},
      {"no such folder to save in", true, folder / "nowhere" / "x.tkr", {}, false, L"Die Datei \"",
       notSaved + notFound + L"\n"},
      {"a file another program holds open", true, folder / "locked.tkr", Utf16("01\n"), true, L"Die Datei \"",
       notSaved + L"Die Datei wird von einem anderen Programm verwendet.\n"},
      {"a file another program holds open, to open", false, folder / "held.tkr", Utf16("01\n"), true,
       L"Die Datei \"", notOpened + L"Die Datei wird von einem anderen Programm verwendet." + notChanged},
      // A cause without a text of ours: the system's, in the window's language.
      {"a name the system refuses", false, folder / "a|b.tkr", {}, false, L"Die Datei \"",
       notOpened + SystemMessageText(ERROR_INVALID_NAME, kLanguageIdGerman) + notChanged},
      {"a name too long", false, folder / std::string(300, 'x'), {}, false, L"Die Datei \"",
       notOpened + L"Der Pfad oder ein Name darin ist zu lang." + notChanged},
      // Names of devices and folders are refused before anything is opened or made.
      {"a device name, to save", true, folder / "NUL.tkr", {}, false, L"Die Datei \"", notSaved + notAFile + L"\n"},
      {"a device name, to open", false, folder / "com1", {}, false, L"Die Datei \"",
       notOpened + notAFile + notChanged},
      {"a folder, to open", false, folder, {}, false, L"Die Datei \"", notOpened + notAFile + notChanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.content.empty()) WriteBytes(c.file, c.content);
    HANDLE held = c.heldOpen ? ::CreateFileW(c.file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                             : INVALID_HANDLE_VALUE;
    ASSERT_EQ(held != INVALID_HANDLE_VALUE, c.heldOpen);
    const std::vector<int> shown = PanelValues();

    const auto boxes = c.save ? Save(c.file) : Open(c.file);
    if (held != INVALID_HANDLE_VALUE) ::CloseHandle(held);
    ASSERT_EQ(boxes.size(), 1u) << test::Describe(boxes);
    const std::wstring expectedHead = c.start + c.file.wstring() + c.afterName;
    EXPECT_EQ(boxes[0].text.substr(0, expectedHead.size()), expectedHead) << test::Describe(boxes);
    EXPECT_EQ(boxes[0].caption, test::kWarningCaption);
    EXPECT_EQ(boxes[0].icon, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(ui.State().Block(), kMemory);
    EXPECT_EQ(PanelValues(), shown);
    if (!c.content.empty()) {
      EXPECT_EQ(ReadBytes(c.file), c.content) << "the file on disk changed";
    }
  }
}

// ---- the shell's own dialog, once ----

struct ShellDriver {
  std::wstring typed;           // file name to type into the dialog
  std::wstring proposedName;    // what the dialog proposed
  bool answered = false;
  bool extraPrompt = false;     // a question after OK (an overwrite prompt)
  // Counts ticks that found a dialog but had nothing to do in it. Past 1000, at 20 ms each and so
  // after at least 20 seconds, the dialog is cancelled.
  int ticks = 0;
};
// The timer procedure has no context parameter and reads its driver here without a null check, so
// this must be set whenever the timer can fire.
ShellDriver* g_driver = nullptr;

// Stores the first visible system dialog that is not one of ours and stops the enumeration by
// returning FALSE. With no match, the caller's handle stays null.
BOOL CALLBACK FindFileDialog(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  if (std::wstring(name) == L"#32770" && ::IsWindowVisible(window) && !win::CDialog::IsOurDialog(window)) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// Runs on each tick while the command blocks inside the shell's modal loop. The first tick that
// finds the name box reads the proposal, types the name and presses OK; later ticks deal with
// whatever appears after that.
void CALLBACK DriveShellDialog(HWND, UINT, UINT_PTR, DWORD) {
  ShellDriver& d = *g_driver;
  HWND box = nullptr;
  ::EnumThreadWindows(::GetCurrentThreadId(), FindFileDialog, reinterpret_cast<LPARAM>(&box));
  if (box == nullptr) return;
  // Tells the two kinds of window apart: a dialog with this child is taken for the file dialog,
  // and one without it, once the name was entered, for a follow-up prompt.
  HWND edit = ::GetDlgItem(box, 1152);
  if (!d.answered && edit != nullptr) {
    wchar_t text[MAX_PATH] = {};
    ::GetWindowTextW(edit, text, MAX_PATH);
    // Read before the typed name overwrites it.
    d.proposedName = text;
    ::SetWindowTextW(edit, d.typed.c_str());
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // Later ticks may still find the file dialog while it closes; the flag keeps them from typing
    // and pressing OK again.
    d.answered = true;
  } else if (d.answered && edit == nullptr) {
    // A question or message after OK: answer it so the test goes on and fails.
    d.extraPrompt = true;
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  } else if (++d.ticks > 1000) {
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);  // never hang the run
  }
}

// The driver answers every window itself (a message-box answerer would press
// OK in the file dialog before a name is typed).
void RunShellCommand(MainDialogUi& ui, UINT command, ShellDriver& driver) {
  g_driver = &driver;
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, DriveShellDialog);
  // Returns only after the file dialog has closed. The timer must already be running, because the
  // dialog's own message loop is what delivers its ticks.
  test::Command(ui.Dlg(), command);
  ::KillTimer(nullptr, timer);
  g_driver = nullptr;
}

TEST_F(ConfigFiles, TheShellDialogSavesIntoTheConfigFolderAndOpensFromIt) {
  ui.State().ChooseFilesWith(ChooseFileWithShellDialog);
  ui.State().SetConfigFolder(folder.wstring());
  WriteBytes(folder / "shell.tkr", Utf16("00\n"));

  ShellDriver save;
  save.typed = L"shell";
  RunShellCommand(ui, ID_FILE_SAVE_CONFIGURATION, save);
  EXPECT_EQ(save.proposedName, L"default.tkr");
  EXPECT_FALSE(save.extraPrompt) << "asked before replacing the file, or failed";
  EXPECT_EQ(ReadBytes(folder / "shell.tkr"), test::TkrFileBytes(kMemory))
      << "default extension or initial folder missed";

  WriteBytes(folder / "shell.tkr", test::TkrFileBytes(kInFile));
  ShellDriver open;
  open.typed = L"shell.tkr";
  RunShellCommand(ui, ID_FILE_OPEN_CONFIGURATION, open);
  EXPECT_FALSE(open.extraPrompt);
  EXPECT_EQ(open.proposedName, L"");
  EXPECT_EQ(ui.State().Block(), kInFile);
}

}  // namespace
}  // namespace tkr::test
