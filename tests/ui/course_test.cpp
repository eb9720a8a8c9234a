// A whole session, run modally through the dialog's own message loop against
// the simulator: connect, see the switch's settings, edit every kind of
// control, transmit, save and open files, switch the language, close a
// drop-down list with Escape, disconnect with and without being asked, and
// quit with "Beenden".
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/ui/main_dialog_fixture.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

using enum KeySide;

namespace fs = std::filesystem;
using test::IsEnabled;
using test::SeenMessageBox;

// Two rockers: 1A mode 2 on all devices, 1B mode 3 on address 4, 2A mode 4
// scene 3 on group 2, 2B mode 7 at 50 % on address 5.
const ConfigBlock kStart = test::BlockOf(0, {{{0xFF, 0x02}, {0x09, 0x03}, {0x85, 0x34}, {0x0A, 0x7E}}});
// After the edits below: one rocker; 1A mode 5 up to scene 3 on group 7; 1B
// on address 10; 2A on all devices; 2B at 100 %. Slots 4..15 as read.
const ConfigBlock kEdited = test::BlockOf(1, {{{0x8F, 0x35}, {0x15, 0x03}, {0xFF, 0x34}, {0x0A, 0xFB}}});
// A file of another switch: 1A mode 1 on group 3 (1B copies it), 2A mode 6.
const ConfigBlock kOtherFile = test::BlockOf(0, {{{0x87, 0x01}, {0x87, 0x01}, {0x11, 0x06}, {0xFF, 0x02}}});

// Binary mode keeps line-end bytes as stored, and stream buffer iterators skip no whitespace. A
// file that cannot be opened gives an empty vector, so it shows up as a failed comparison in the
// caller.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stages work on one dialog and one simulated switch, so their order matters: a stage starts
// from the block, the connection and the change flag that the one before it left. A failing
// ASSERT_ returns from its own stage function, not from the test body.
class Course : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two test runs at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("tkr-course-" + std::to_string(::GetCurrentProcessId()));
    // Windows reuses process ids, so a folder left by an earlier run may still be there; a missing
    // one is no error.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Stands in for the file dialogs of both open and save. The lambda reads `chosen` when the
    // program asks, so a stage sets `chosen` before it sends the command.
    State().ChooseFilesWith(
        [this](HWND, const FileChoice&) { return std::optional<std::wstring>(chosen.wstring()); });
  }
  void TearDown() override { fs::remove_all(folder); }

  HWND Hwnd() const { return dialog.GetSafeHwnd(); }
  test::DialogState State() { return test::DialogState(dialog); }
  // `act` is a plain function pointer, so the lambdas passed here cannot capture anything and get
  // the control or command through `id`. The answerer lives for this one call, so the action must
  // have run its message boxes by the time `act` returns.
  std::vector<SeenMessageBox> Answering(std::vector<int> answers, void (*act)(CTKR20KonfiguratorDlg&, int), int id) {
    test::MessageBoxAnswerer answerer(std::move(answers));
    act(dialog, id);
    return answerer.Seen();
  }
  std::vector<SeenMessageBox> Click(int id, std::vector<int> answers = {}) {
    return Answering(std::move(answers), [](CTKR20KonfiguratorDlg& d, int i) { test::Click(d, i); }, id);
  }
  std::vector<SeenMessageBox> Command(UINT command) {
    return Answering({}, [](CTKR20KonfiguratorDlg& d, int i) { test::Command(d, static_cast<UINT>(i)); },
                     static_cast<int>(command));
  }
  // The selections that carry settings: a scene list only while its side is
  // in a scene mode (1A and 2A here).
  std::vector<int> Selections() {
    // The positions go in as modes, addresses, groups, then the two scene lists. Positions can be
    // compared across a language switch, while the item texts change.
    std::vector<int> selections;
    for (const SideIds* lists : {&kModeListIds, &kAddressListIds, &kGroupListIds}) {
      for (int id : *lists) selections.push_back(test::ComboSelection(Hwnd(), id));
    }
    // Tied to kEdited, where 1A is in mode 5 and 2A in mode 4. Edits that give other sides a scene
    // mode need this list changed too.
    for (KeySide side : {k1A, k2A}) selections.push_back(test::ComboSelection(Hwnd(), kSceneListIds[Index(side)]));
    return selections;
  }
  // Becomes false as soon as either sign is gone. Whether the device was really released is
  // checked separately through the simulator's open handles.
  bool Connected() { return State().Dongle() != nullptr && IsEnabled(Hwnd(), IDC_DISCONNECT); }

  // ---- the stages ----
  void ConnectAndSeeTheSwitch();
  void EditEveryKindOfControl();
  void TransmitExactlyTheEdits();
  void SaveAndOpenFiles();
  void SwitchLanguageKeepingSelections();
  void EscapeClosesOnlyAnOpenList();
  void DisconnectAskingThenNotAsking();
  void QuitWithBeenden();

  // Must stay declared before `dialog`, which is built from its Kit(). Members are destroyed in
  // reverse order, so the simulator also outlives the dialog.
  sim::Simulator simulator{test::OneSwitchHolding(kStart)};
  CTKR20KonfiguratorDlg dialog{simulator.Kit()};
  fs::path folder;
  fs::path chosen;
  // Filled by the last stage and checked after the modal loop has returned.
  std::vector<SeenMessageBox> quitQuestions;
};

void Course::ConnectAndSeeTheSwitch() {
  const auto boxes = Click(IDC_CONNECT);
  ASSERT_TRUE(boxes.empty()) << test::Describe(boxes);
  EXPECT_EQ(State().Block(), kStart);
  const HWND dlg = Hwnd();
  EXPECT_TRUE(test::IsChecked(dlg, IDC_TWO_ROCKERS));
  EXPECT_EQ(test::ComboSelection(dlg, kModeListIds[Index(k1A)]), 2);
  EXPECT_EQ(test::ComboSelection(dlg, kModeListIds[Index(k1B)]), 1);   // mode 3 in the B list
  // The address sits above the lowest bit: 0x09 halved gives 4.
  EXPECT_EQ(test::ComboSelection(dlg, kAddressListIds[Index(k1B)]), 4);
  // Compares the text because a position is not the scene number: EditEveryKindOfControl picks
  // position 2 to get scene 3.
  EXPECT_EQ(test::ComboItem(dlg, kSceneListIds[Index(k2A)], test::ComboSelection(dlg, kSceneListIds[Index(k2A)])),
            L"Gehe zu 3");
  // Group 2 comes from 0x85: without the top bit 0x05 remains, and halved that is 2.
  EXPECT_EQ(test::ComboSelection(dlg, kGroupListIds[Index(k2A)]), 2);
  EXPECT_EQ(test::SliderPosition(dlg, kSliderIds[Index(k2B)]), 50);
  EXPECT_EQ(test::Text(dlg, kValueTextIds[Index(k2B)]), L"50%");
  EXPECT_EQ(test::Text(dlg, IDC_STATUS_TEXT), L"Daten gelesen");
}

void Course::EditEveryKindOfControl() {
  // The mode comes first, since 1A starts in mode 2, which uses no scene. Mode 5 with scene 3 then
  // gives the byte 0x35.
  test::Select(dialog, kModeListIds[Index(k1A)], 5);
  test::Select(dialog, kSceneListIds[Index(k1A)], 2);
  // 1A starts on all devices (0xFF), so it is switched to group addressing before the group is
  // picked; group 7 becomes 0x80 + 2 * 7 + 1 = 0x8F.
  test::Click(dialog, kRadioGroupIds[Index(k1A)]);
  test::Select(dialog, kGroupListIds[Index(k1A)], 7);
  test::Select(dialog, kAddressListIds[Index(k1B)], 10);
  test::Scroll(dialog, kSliderIds[Index(k2B)], 100);
  test::Click(dialog, kRadioAllIds[Index(k2A)]);
  // Changes the first argument of BlockOf from 0 to 1. The second rocker's bytes stay in the
  // block, which is why kEdited still holds the edits of 2A and 2B.
  test::Click(dialog, IDC_ONE_ROCKER);
  EXPECT_EQ(test::Text(Hwnd(), IDC_STATUS_TEXT), L"Änderungen vorgenommen");
  EXPECT_EQ(State().SettingsChanged(), 1);
}

void Course::TransmitExactlyTheEdits() {
  const auto boxes = Click(IDC_TRANSMIT);
  // Has to be an ASSERT_, as boxes[0] is read next.
  ASSERT_EQ(boxes.size(), 1u) << test::Describe(boxes);
  EXPECT_EQ(boxes[0].caption, L"Erfolgreich");
  EXPECT_EQ(boxes[0].icon, static_cast<UINT>(MB_ICONINFORMATION));
  // The switch keeps its memory in another order than the dialog's block, so it is converted
  // before comparing.
  const ConfigBlock inSwitch = ToKeySideOrder(simulator.Memory(sim::kDefaultSwitchAddress).value());
  EXPECT_EQ(inSwitch, kEdited);
  EXPECT_EQ(test::Text(Hwnd(), IDC_STATUS_TEXT), L"Daten übertragen");
  EXPECT_EQ(State().SettingsChanged(), 0);
}

void Course::SaveAndOpenFiles() {
  chosen = folder / "edited.tkr";
  EXPECT_TRUE(Command(ID_FILE_SAVE_CONFIGURATION).empty());
  EXPECT_EQ(ReadBytes(chosen), test::TkrFileBytes(kEdited));

  chosen = folder / "other.tkr";
  {
    // The inner scope closes the stream, so the bytes are on disk before the dialog opens the
    // file.
    std::ofstream out(chosen, std::ios::binary);
    const auto bytes = test::TkrFileBytes(kOtherFile);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  EXPECT_TRUE(Command(ID_FILE_OPEN_CONFIGURATION).empty());
  EXPECT_EQ(State().Block(), kOtherFile);
  EXPECT_EQ(test::ComboSelection(Hwnd(), kModeListIds[Index(k1A)]), 1);
  EXPECT_FALSE(IsEnabled(Hwnd(), kModeListIds[Index(k1B)])) << "1B follows 1A in a two-button mode";
  EXPECT_EQ(test::ComboSelection(Hwnd(), kGroupListIds[Index(k1A)]), 3);

  // Brings the dialog back to the block the switch holds; the later stages build on kEdited.
  chosen = folder / "edited.tkr";
  EXPECT_TRUE(Command(ID_FILE_OPEN_CONFIGURATION).empty());
  EXPECT_EQ(State().Block(), kEdited);
  EXPECT_EQ(test::ComboSelection(Hwnd(), kModeListIds[Index(k1A)]), 5);
  EXPECT_EQ(State().SettingsChanged(), 0) << "opening a file is no edit";
}

void Course::SwitchLanguageKeepingSelections() {
  const std::vector<int> before = Selections();
  test::Command(dialog, ID_LANGUAGE_ENGLISH);
  EXPECT_EQ(Selections(), before);
  EXPECT_EQ(test::MenuPopupText(Hwnd(), 0), L"File");
  EXPECT_EQ(test::ComboItem(Hwnd(), kSceneListIds[Index(k1A)], test::ComboSelection(Hwnd(), kSceneListIds[Index(k1A)])),
            L"From 0 to 3");
  // The status text from transmitting is still current here, and it is translated along with the
  // rest.
  EXPECT_EQ(test::Text(Hwnd(), IDC_STATUS_TEXT), L"Data transmitted");
  for (UINT item : {ID_FILE_OPEN_CONFIGURATION, ID_FILE_SAVE_CONFIGURATION}) {
    EXPECT_EQ(test::MenuItemState(Hwnd(), item) & (MF_DISABLED | MF_GRAYED), 0u) << "item " << item;
  }
  // Back to German, because later stages compare German captions.
  test::Command(dialog, ID_LANGUAGE_GERMAN);
  EXPECT_EQ(Selections(), before);
}

void Course::EscapeClosesOnlyAnOpenList() {
  HWND list = test::Item(Hwnd(), kModeListIds[Index(k1A)]);
  ::SetFocus(list);
  ::SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
  // With the list closed, Escape would go to the dialog as a cancel and the checks below would
  // mean nothing.
  ASSERT_NE(::SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0), 0) << "the list did not open";
  test::MessageBoxAnswerer answerer;
  test::PressKey(dialog, list, VK_ESCAPE);
  EXPECT_EQ(::SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0), 0) << "the list is still open";
  EXPECT_TRUE(answerer.Seen().empty());
  EXPECT_FALSE(dialog.HasEnded());
  EXPECT_TRUE(Connected());
}

void Course::DisconnectAskingThenNotAsking() {
  // An edit that is never transmitted, so that disconnecting has something to ask about. Cancel
  // must keep both the connection and this change.
  test::Select(dialog, kModeListIds[Index(k1A)], 3);
  auto boxes = Click(IDC_DISCONNECT, {IDCANCEL});
  ASSERT_EQ(boxes.size(), 1u) << test::Describe(boxes);
  EXPECT_EQ(boxes[0].caption, L"Verbindung trennen");
  EXPECT_TRUE(Connected());
  EXPECT_EQ(State().SettingsChanged(), 1);

  boxes = Click(IDC_DISCONNECT, {IDOK});
  EXPECT_EQ(boxes.size(), 1u) << test::Describe(boxes);
  EXPECT_FALSE(Connected());
  EXPECT_EQ(simulator.OpenHandles(), 0);

  ASSERT_TRUE(Click(IDC_CONNECT).empty());
  // Reading out again shows mode 5 for 1A, not the discarded mode 3.
  EXPECT_EQ(State().Block(), kEdited) << "the switch keeps what was transmitted";
  boxes = Click(IDC_DISCONNECT);
  EXPECT_TRUE(boxes.empty()) << "asked without untransmitted changes: " << test::Describe(boxes);
  EXPECT_FALSE(Connected());
}

void Course::QuitWithBeenden() {
  ASSERT_TRUE(Click(IDC_CONNECT).empty());
  // Leaves an unsent change, which makes quitting ask once.
  test::Scroll(dialog, kSliderIds[Index(k2B)], 20);
  quitQuestions = Command(ID_FILE_EXIT);
  EXPECT_TRUE(dialog.HasEnded());
}

TEST_F(Course, FromConnectingToQuitting) {
  const INT_PTR result = test::RunModal(dialog, {
      [&](HWND) { ConnectAndSeeTheSwitch(); },
      [&](HWND) { EditEveryKindOfControl(); },
      [&](HWND) { TransmitExactlyTheEdits(); },
      [&](HWND) { SaveAndOpenFiles(); },
      [&](HWND) { SwitchLanguageKeepingSelections(); },
      [&](HWND) { EscapeClosesOnlyAnOpenList(); },
      [&](HWND) { DisconnectAskingThenNotAsking(); },
      [&](HWND) { QuitWithBeenden(); },
  });
  EXPECT_EQ(result, 0) << "\"Beenden\" ends the dialog with 0";
  ASSERT_EQ(quitQuestions.size(), 1u) << test::Describe(quitQuestions);
  EXPECT_EQ(quitQuestions[0].caption, L"Beenden");
  // Three connects: the first stage, the one after disconnecting, and the one before quitting. Two
  // disconnects and the quit itself account for the closes.
  EXPECT_EQ(simulator.Counts().opens, 3);
  EXPECT_EQ(simulator.Counts().closes, 3);
  EXPECT_EQ(simulator.OpenHandles(), 0);
  // 2B is still at 0xFB (100 %), not at the 20 % set just before quitting.
  EXPECT_EQ(ToKeySideOrder(simulator.Memory(sim::kDefaultSwitchAddress).value()), kEdited)
      << "quitting without transmitting leaves the switch as it was";
}

}  // namespace
}  // namespace tkr::test
