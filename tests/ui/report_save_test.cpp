// "Bericht speichern …" on a connected dialog: where the item sits and when it
// is active, the page it writes from the panels as they stand, and a failure.
// The file choice goes through the dialog's seam.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/string_ids.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

using enum KeySide;

namespace fs = std::filesystem;
using test::MainDialogUi;

// The simulator's default: 1A dims both ways on all devices (1B follows), 2A
// recalls scene 3 on group 2, 2B sets 50 % on device 5.
const ConfigBlock kMemory = test::BlockOf(0, {{{0xFF, 0x00}, {0xFF, 0x00}, {0x85, 0x34}, {0x0A, 0x7E}}});

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReportFromWindow : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("tkr-report-" + std::to_string(::GetCurrentProcessId()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ui.State().ChooseFilesWith([this](HWND, const FileChoice& choice) {
      asked.push_back(choice);
      return answer;
    });
  }
  void TearDown() override { fs::remove_all(folder); }

  void Connect() {
    const auto boxes = ui.ClickAnswering(IDC_CONNECT);
    ASSERT_TRUE(boxes.empty()) << test::Describe(boxes);
  }
  std::vector<test::SeenMessageBox> SaveReport(std::optional<fs::path> path) {
    answer = path ? std::optional<std::wstring>(path->wstring()) : std::nullopt;
    return ui.CommandAnswering(ID_FILE_SAVE_REPORT);
  }
  // The report item's flags, checked against those of the save item.
  void ExpectActive(bool active, const char* when) {
    const UINT expected = active ? 0u : static_cast<UINT>(MF_DISABLED);
    EXPECT_EQ(ui.MenuFlags(ID_FILE_SAVE_CONFIGURATION), expected) << when;
    EXPECT_EQ(ui.MenuFlags(ID_FILE_SAVE_REPORT), expected) << when;
  }
  // Position 1 of the File menu: right below "save configuration".
  std::wstring ItemBelowSave() {
    const HMENU file = ::GetSubMenu(::GetMenu(ui.Hwnd()), 0);
    EXPECT_EQ(::GetMenuItemID(file, 0), static_cast<UINT>(ID_FILE_SAVE_CONFIGURATION));
    EXPECT_EQ(::GetMenuItemID(file, 1), static_cast<UINT>(ID_FILE_SAVE_REPORT));
    return test::MenuItemText(file, ID_FILE_SAVE_REPORT);
  }

  MainDialogUi ui{test::OneSwitchHolding(kMemory)};
  fs::path folder;
  std::optional<std::wstring> answer;
  std::vector<FileChoice> asked;
};

TEST_F(ReportFromWindow, ItemSitsBelowSaveAndIsActiveExactlyWhenTheFileItemsAre) {
  EXPECT_EQ(ItemBelowSave(), L"Bericht speichern \u2026");
  EXPECT_EQ(ItemBelowSave(), ui.State().LocalText(kStrMenuSaveReport));
  ExpectActive(false, "before connecting");
  Connect();
  ExpectActive(true, "connected");
  test::Command(ui.Dlg(), ID_LANGUAGE_ENGLISH);
  EXPECT_EQ(ItemBelowSave(), L"Save report \u2026");
  EXPECT_EQ(ItemBelowSave(), ui.State().LocalText(kStrMenuSaveReport));
  ExpectActive(true, "connected, after a language switch");
  ASSERT_TRUE(ui.ClickAnswering(IDC_DISCONNECT).empty());
  ExpectActive(false, "disconnected");
  test::Command(ui.Dlg(), ID_LANGUAGE_GERMAN);
  ExpectActive(false, "disconnected, after a language switch");
}

TEST_F(ReportFromWindow, SavesThePanelsAsTheyStandAndChangesNothingElse) {
  Connect();
  // Untransmitted edits: 2A sets a fixed 30 % instead of recalling scene 3.
  test::Select(ui.Dlg(), kModeListIds[Index(k2A)], 7);
  test::Scroll(ui.Dlg(), kSliderIds[Index(k2A)], 30, TB_ENDTRACK);
  ASSERT_EQ(ui.State().SettingsChanged(), 1);
  const std::wstring statusBefore = test::Text(ui.Hwnd(), IDC_STATUS_TEXT);
  const int kitCallsBefore = ui.Sim().Counts().KitCalls();
  // ASCII only: under an LC_ALL whose locale is not generated, Wine cannot
  // give other characters to the Unix file system.
  const fs::path file = folder / L"Bericht & Flur.html";

  const auto boxes = SaveReport(file);
  EXPECT_TRUE(boxes.empty()) << test::Describe(boxes);
  const std::string html = ReadText(file);
  for (std::string_view text : {
           std::string_view("<html lang=\"de\">"),
           std::string_view("<td>Wandtaster an I2C-Adresse 0x40, USB-Dongle 0x1503</td>"),
           std::string_view("<tr><th>Tastwippe 1 - B</th><td class=\"note\" colspan=\"3\">folgt Seite A</td></tr>"),
           std::string_view("<tr><th>Tastwippe 2 - A</th><td>Fester Dimmwert</td><td>30 %</td><td>Gruppe 2</td></tr>"),
           // 2A as the transfer encodes it: level 75 (0x4B) of 30 %, group 2 without the selector.
           std::string_view("<code>00 00 00 4B 7E"),
           std::string_view("FF FF 84 0A"),
       }) {
    EXPECT_NE(html.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(ui.State().Block(), kMemory);
  EXPECT_EQ(ui.SwitchBlock(), kMemory);
  EXPECT_EQ(ui.Sim().Counts().KitCalls(), kitCallsBefore) << "the dongle was not asked";
  EXPECT_EQ(ui.State().SettingsChanged(), 1);
  EXPECT_EQ(test::Text(ui.Hwnd(), IDC_STATUS_TEXT), statusBefore);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(asked[0].kind, FileKind::kReport);
  EXPECT_EQ(asked[0].initialFolder, ui.State().ConfigFolder());
  EXPECT_EQ(asked[0].initialName, L"default.html");
}

TEST_F(ReportFromWindow, AFailureSaysSoAsAFailedSaveDoesAndCancelWritesNothing) {
  Connect();
  const fs::path file = folder / "nowhere" / "r.html";
  const auto boxes = SaveReport(file);
  ASSERT_EQ(boxes.size(), 1u) << test::Describe(boxes);
  EXPECT_EQ(boxes[0].caption, test::kWarningCaption);
  const std::wstring start = L"Die Datei \"" + file.wstring() + L"\" konnte nicht gespeichert werden:\n";
  EXPECT_EQ(boxes[0].text.substr(0, start.size()), start) << test::Describe(boxes);

  EXPECT_TRUE(SaveReport(std::nullopt).empty());
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(ui.State().Block(), kMemory);
}

}  // namespace
}  // namespace tkr::test
