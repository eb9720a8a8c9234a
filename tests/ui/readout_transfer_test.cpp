// Read-out of the simulated switch into the panels and transfer of the panels
// back: what the panels show for given bytes, what a transfer writes, and
// what success and failure leave behind.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/ui/main_dialog_fixture.h"
#include "ui/panel_ids.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

using enum KeySide;
// Not -1, because a combo box reports -1 when nothing is selected and one case below expects
// exactly that.
constexpr int kAny = -100;  // a selection or position the case does not look at
constexpr COLORREF kBlack = RGB(0, 0, 0);


// The editable block with one side replaced.
ConfigBlock EditableWith(KeySide side, SlotBytes bytes) {
  // The other three sides and all further slots keep the editable values, so a test sees the
  // effect of a single side.
  ConfigBlock block = EditableBlock();
  block[AddressByteIndex(Index(side))] = bytes.address;
  block[FunctionByteIndex(Index(side))] = bytes.function;
  return block;
}

// The ASSERT returns from this helper only, which protects the index accesses below; the calling
// test goes on.
void ExpectOneBox(const std::vector<SeenMessageBox>& seen, const std::wstring& text, const std::wstring& caption,
                  UINT icon) {
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, text);
  EXPECT_EQ(seen[0].caption, caption);
  EXPECT_EQ(seen[0].icon, icon);
  EXPECT_FALSE(seen[0].hasCancel);
}

using ReadOutTransfer = ConnectedDialog;

TEST_F(ReadOutTransfer, PanelsShowModeSceneAndDimValueOfTheirBytes) {
  struct Case {
    std::string name;
    ConfigBlock block;
    KeySide side;
    int modeIndex;
    int sceneIndex;  // kAny: not looked at
    int slider;      // kAny: not looked at
    std::wstring valueText;
  };
  // With the low bit of the address byte set, the function byte is mode in the low half and scene
  // in the high half: 0x34 is mode 4, scene 3. In mode 5 the list starts at end 1, so 0x35 selects
  // entry 2, 0xF5 entry 14, and 0x05 nothing. With the bit clear, the function byte is a level:
  // 126 shows as 50%, 251 as 100%.
  const Case cases[] = {
      {"1A scene 3", EditableWith(k1A, {0x01, 0x34}), k1A, 4, 3, kAny, L""},
      {"1A range 0..3", EditableWith(k1A, {0x01, 0x35}), k1A, 5, 2, kAny, L""},
      {"1A range 0..15", EditableWith(k1A, {0x01, 0xF5}), k1A, 5, 14, kAny, L""},
      {"1A range without end", EditableWith(k1A, {0x01, 0x05}), k1A, 5, -1, kAny, L""},
      {"2A level 126", EditableWith(k2A, {0xFE, 126}), k2A, 7, 0, 50, L"50%"},
      {"2A level 251", EditableWith(k2A, {0xFE, 251}), k2A, 7, 0, 100, L"100%"},
      {"2A level 254, beyond the table", EditableWith(k2A, {0xFE, 254}), k2A, 7, 0, 100, L"100%"},
      {"2A level 129, nearest to 128", EditableWith(k2A, {0xFE, 129}), k2A, 7, 0, 51, L"51%"},
      {"1B scene 3", EditableWith(k1B, {0x01, 0x34}), k1B, 2, 3, kAny, L""},
      {"2B range 0..15", EditableWith(k2B, {0x01, 0xF5}), k2B, 3, 14, kAny, L""},
      {"2B level 0", EditableWith(k2B, {0x00, 0x00}), k2B, 5, 0, 0, L"0%"},
      {"1A mode 6", EditableWith(k1A, {0x01, 0x06}), k1A, 6, kAny, kAny, L""},
  };
  for (const Case& c : cases) {
    ui->PutIntoSwitch(c.block);
    // No case expects 77, so a slider that the read-out left alone cannot pass by chance.
    Scroll(ui->Dlg(), kSliderIds[Index(c.side)], 77);  // the read-out must move it
    // A successful read-out is silent; only a failing one brings up a message box.
    EXPECT_TRUE(ui->ReadOut().empty()) << c.name;
    EXPECT_EQ(ComboSelection(ui->Hwnd(), kModeListIds[Index(c.side)]), c.modeIndex) << c.name;
    // The level cases do look at the scene list and want entry 0. The 2B level case follows
    // directly on one that left entry 14 selected, so the read-out has to reset it.
    if (c.sceneIndex != kAny) {
      EXPECT_EQ(ComboSelection(ui->Hwnd(), kSceneListIds[Index(c.side)]), c.sceneIndex) << c.name;
    }
    if (c.slider != kAny) {
      EXPECT_EQ(SliderPosition(ui->Hwnd(), kSliderIds[Index(c.side)]), c.slider) << c.name;
      EXPECT_EQ(Text(ui->Hwnd(), kValueTextIds[Index(c.side)]), c.valueText) << c.name;
    }
    // The block keeps the raw bytes even where the panel can only show something close: level 254
    // appears as 100% but stays 254 here until a transfer encodes the panels again.
    EXPECT_EQ(ui->State().Block(), c.block) << c.name;
  }
}

TEST_F(ReadOutTransfer, AddressByteChoosesRadioAndList) {
  struct Case {
    SlotBytes bytes;
    int checked;  // kAddressing*
    int listSelection;
  };
  // The low bit does not belong to the address, so 0xFF and 0xFE both mean all devices. A single
  // device is the byte halved: 0x0B gives 5, 0x7F gives 63. Groups count from 0x81 in steps of
  // two: 0x9F is 30 above it, so group 15.
  const Case cases[] = {
      {{0xFF, 0x02}, kAddressingAll, kAny},   {{0xFE, 0x7E}, kAddressingAll, kAny},
      {{0x9F, 0x34}, kAddressingGroup, 15},   {{0x81, 0x02}, kAddressingGroup, 0},
      {{0x0B, 0x02}, kAddressingSingle, 5},   {{0x7F, 0x02}, kAddressingSingle, 63},
      {{0x00, 0x00}, kAddressingSingle, 0},
  };
  for (KeySide side : kKeySides) {
    for (const Case& c : cases) {
      // B sides get their own settings only beside an A side in mode 2..7.
      ui->PutIntoSwitch(EditableWith(side, c.bytes));
      ui->ReadOut();
      const std::string where = SideName(side) + " address byte " + std::to_string(c.bytes.address);
      // Goes through all choices, so a radio left checked from the previous block is noticed as
      // well as a missing one.
      for (int choice = 0; choice < kAddressingChoiceCount; ++choice) {
        EXPECT_EQ(IsChecked(ui->Hwnd(), AddressingRadioId(side, choice)), choice == c.checked) << where;
      }
      EXPECT_EQ(IsEnabled(ui->Hwnd(), kAddressListIds[Index(side)]), c.checked == kAddressingSingle) << where;
      EXPECT_EQ(IsEnabled(ui->Hwnd(), kGroupListIds[Index(side)]), c.checked == kAddressingGroup) << where;
      // For "all devices" neither list applies; the address list is picked here but not compared,
      // since those cases carry kAny.
      const int list = c.checked == kAddressingGroup ? kGroupListIds[Index(side)] : kAddressListIds[Index(side)];
      if (c.listSelection != kAny) { EXPECT_EQ(ComboSelection(ui->Hwnd(), list), c.listSelection) << where; }
    }
  }
}

TEST_F(ReadOutTransfer, RockerByteChoosesRockerCount) {
  struct Case {
    std::uint8_t rockerByte;
    bool twoChecked;
    bool oneChecked;
    bool rocker2;
    // The rocker byte a transfer without any edit sends back.
    std::uint8_t written;
  };
  // Only 0 and 1 select a radio button. A value of 2 leaves both unchecked, switches rocker 2 off
  // as for one rocker, and with no choice to encode the transfer writes 0xFF, not the 2 that was
  // read.
  const Case cases[] = {{0, true, false, true, 0}, {1, false, true, false, 1}, {2, false, false, false, 0xFF}};
  for (const Case& c : cases) {
    ConfigBlock block = EditableBlock();
    block[kRockerByteIndex] = c.rockerByte;
    ui->PutIntoSwitch(block);
    ui->ReadOut();
    const std::string where = "rocker byte " + std::to_string(c.rockerByte);
    EXPECT_EQ(IsChecked(ui->Hwnd(), IDC_TWO_ROCKERS), c.twoChecked) << where;
    EXPECT_EQ(IsChecked(ui->Hwnd(), IDC_ONE_ROCKER), c.oneChecked) << where;
    EXPECT_EQ(IsEnabled(ui->Hwnd(), IDC_ROCKER2_FRAME), c.rocker2) << where;
    EXPECT_EQ(ui->EnabledControls(k2A).empty(), !c.rocker2) << where;
    EXPECT_EQ(ui->EnabledControls(k2B).empty(), !c.rocker2) << where;
    const COLORREF caption = c.rocker2 ? kBlack : ui->GreyText();
    EXPECT_EQ(ui->Frame(k2A), (FrameColours{c.rocker2 ? kTeal : kSilver, caption})) << where;
    // Nothing is edited after the read-out, so the byte written depends only on which radio button
    // the read-out left checked.
    ui->Transmit();
    EXPECT_EQ(ui->SwitchBlock()[kRockerByteIndex], c.written) << where;
  }
}

TEST_F(ReadOutTransfer, ASideInTwoButtonModeMakesBAMirrorAndTheTransferACopy) {
  // 0xFF, 0x01 is mode 1 on all devices, a 2-button mode, so 1B has to follow whatever its own
  // bytes say.
  ConfigBlock block = EditableWith(k1A, {0xFF, 0x01});
  block[AddressByteIndex(Index(k1B))] = 0x0B;  // B bytes of their own: not what a transfer keeps
  block[FunctionByteIndex(Index(k1B))] = 0x34;
  ui->PutIntoSwitch(block);
  ui->ReadOut();
  EXPECT_EQ(ComboItems(ui->Hwnd(), kModeListIds[Index(k1B)]), std::vector<std::wstring>{L"EIN/AUS 2-Tast-Bedienung"});
  EXPECT_EQ(ui->EnabledControls(k1B), std::vector<int>{});
  EXPECT_EQ(ui->Frame(k1B), (FrameColours{kSilver, kBlack}));
  EXPECT_EQ(ui->Frame(k1A), (FrameColours{kTeal, kBlack}));
  // The transfer encodes the panels, and for a mirroring B side that means A's two bytes. The
  // 0x0B, 0x34 that 1B had in the switch are overwritten, address included.
  ui->Transmit();
  const ConfigBlock written = ui->SwitchBlock();
  EXPECT_EQ(SideOf(written, k1B).address, 0xFF);
  EXPECT_EQ(SideOf(written, k1B).function, 0x01);
}

// Two read-outs in a row: the first shrinks 1B's list to the mirrored entry, and the second has to
// refill it and then select by 1B's bytes. Selecting before refilling, or restoring the remembered
// choice, would show the wrong mode.
TEST_F(ReadOutTransfer, BShowsTheModeOfItsOwnBytesAfterABlockWithATwoButtonA) {
  ui->PutIntoSwitch(EditableWith(k1A, {0xFF, 0x00}));
  ui->ReadOut();
  // 1A now has mode 3, a 1-button mode, which frees 1B to show its own bytes: mode 4, scene 3.
  ConfigBlock block = EditableWith(k1A, {0x01, 0x03});
  block[AddressByteIndex(Index(k1B))] = 0x01;
  block[FunctionByteIndex(Index(k1B))] = 0x34;
  ui->PutIntoSwitch(block);
  ui->ReadOut();
  EXPECT_EQ(ComboItems(ui->Hwnd(), kModeListIds[Index(k1B)]).size(), 6u);
  const int modeList1B = kModeListIds[Index(k1B)];
  // Compares the text of the selected entry and not its index, so the filling and the selection
  // are checked together.
  EXPECT_EQ(ComboItem(ui->Hwnd(), modeList1B, ComboSelection(ui->Hwnd(), modeList1B)), L"SZENE aufrufen");
  EXPECT_TRUE(IsEnabled(ui->Hwnd(), kSceneListIds[Index(k1B)]));
  EXPECT_EQ(ComboSelection(ui->Hwnd(), kSceneListIds[Index(k1B)]), 3);
  EXPECT_EQ(ComboItem(ui->Hwnd(), kSceneListIds[Index(k1B)], 3), L"Gehe zu 3");
}

TEST_F(ReadOutTransfer, TransferRightAfterReadOutWritesTheBytesRead) {
  struct Case {
    std::string name;
    ConfigBlock read;
    ConfigBlock written;
  };
  // Most cases expect a faithful round trip, so the same block stands for what is read and what is
  // written.
  auto same = [](std::string name, ConfigBlock block) { return Case{std::move(name), block, block}; };
  const ConfigBlock level254 = EditableWith(k2A, {0xFE, 254});
  // Every block here is one the panels can express. In the 2-button cases B already equals A, as
  // any other B bytes would be replaced. The one-rocker case shows that the second rocker's bytes
  // survive while its panels are off.
  const Case cases[] = {
      same("editable", EditableBlock()),
      same("one rocker", BlockOf(1, {{{0x9F, 0x34}, {0x7F, 0x35}, {0x03, 0x02}, {0xFE, 0x7E}}})),
      same("scenes and levels", BlockOf(0, {{{0x01, 0xF5}, {0xFE, 0xFB}, {0x81, 0x04}, {0x00, 0x00}}})),
      same("A two-button, B a copy", BlockOf(0, {{{0x0B, 0x00}, {0x0B, 0x00}, {0xFE, 0x03}, {0x01, 0x15}}})),
      same("both rockers two-button", BlockOf(0, {{{0x91, 0x01}, {0x91, 0x01}, {0xFF, 0x00}, {0xFF, 0x00}}})),
      same("level mode, all devices", BlockOf(0, {{{0xFE, 0x00}, {0xFE, 0x03}, {0xFE, 0xF8}, {0x7E, 0x80}}})),
      {"level 254 comes back as 251", level254, EditableWith(k2A, {0xFE, 251})},
  };
  for (const Case& c : cases) {
    ui->PutIntoSwitch(c.read);
    ui->ReadOut();
    ui->Transmit();
    // Compares hex text so that a failure prints both blocks in readable form.
    EXPECT_EQ(Hex(ui->SwitchBlock()), Hex(c.written)) << c.name;
  }
}

// The panels cover slots 0 to 3 only. Encoding has to write into the block that was read; building
// a new one would lose the remaining slots.
TEST_F(ReadOutTransfer, SlotsBeyondTheKeySidesAreCarriedThroughEditsAndTransfers) {
  const ConfigBlock original = EditableBlock();
  ui->SelectMode(k1A, 4);
  Scroll(ui->Dlg(), kSliderIds[Index(k2B)], 30);
  ui->Transmit();
  // A second round of edits and a second transfer, so the slots also have to survive in the block
  // that the first transfer left behind.
  ui->SelectMode(k2B, 5);
  Click(ui->Dlg(), IDC_ONE_ROCKER);
  ui->Transmit();
  const ConfigBlock written = ui->SwitchBlock();
  for (std::size_t slot = 4; slot < kSlotCount; ++slot) {
    EXPECT_EQ(written[AddressByteIndex(slot)], original[AddressByteIndex(slot)]) << "slot " << slot;
    EXPECT_EQ(written[FunctionByteIndex(slot)], original[FunctionByteIndex(slot)]) << "slot " << slot;
  }
  // Entering mode 4 selects scene 0, which makes the function byte 0x04.
  EXPECT_EQ(SideOf(written, k1A).function, 0x04) << "the edits themselves arrived";
  EXPECT_EQ(written[kRockerByteIndex], 1);
}

// Sets every side away from the start block through the controls, then compares the whole memory,
// so a byte written to the wrong place cannot hide.
TEST_F(ReadOutTransfer, SuccessfulTransferWritesTheEditsAndReportsIt) {
  ui->SelectMode(k1A, 7);
  Scroll(ui->Dlg(), kSliderIds[Index(k1A)], 50);
  Click(ui->Dlg(), kRadioAllIds[Index(k1A)]);
  ui->SelectMode(k1B, 2);
  Select(ui->Dlg(), kSceneListIds[Index(k1B)], 3);
  Click(ui->Dlg(), kRadioGroupIds[Index(k1B)]);
  Select(ui->Dlg(), kGroupListIds[Index(k1B)], 15);
  // Mode 1 is a 2-button mode, so 2B takes over whatever 2A is given here and in the next two
  // lines.
  ui->SelectMode(k2A, 1);
  Click(ui->Dlg(), kRadioSingleIds[Index(k2A)]);
  Select(ui->Dlg(), kAddressListIds[Index(k2A)], 63);
  // Makes sure the mark was set before the transfer; otherwise finding it cleared afterwards would
  // prove nothing.
  ASSERT_EQ(ui->State().SettingsChanged(), 1);

  const std::vector<SeenMessageBox> seen = ui->Transmit();
  ExpectOneBox(seen, L"Einstellungen wurden erfolgreich übertragen.", L"Erfolgreich", MB_ICONINFORMATION);

  ConfigBlock expected = EditableBlock();
  // 1A: all devices at a level gives 0xFE, and 50% gives 126, which is 0x7E. 1B: group 15 gives
  // 0x9F, scene 3 in mode 4 gives 0x34. 2A: device 63 gives 0x7F with mode 1, and 2B is its copy.
  const SlotBytes sides[] = {{0xFE, 0x7E}, {0x9F, 0x34}, {0x7F, 0x01}, {0x7F, 0x01}};
  for (KeySide side : kKeySides) {
    expected[AddressByteIndex(Index(side))] = sides[Index(side)].address;
    expected[FunctionByteIndex(Index(side))] = sides[Index(side)].function;
  }
  // Read in the switch's own byte order and not through SwitchBlock, so that the reordering done
  // by the transfer is part of the check.
  const DeviceBlock device = ui->Sim().Memory(sim::kDefaultSwitchAddress).value();
  EXPECT_EQ(device, ToDeviceOrder(expected)) << "as written: " << Hex(ToKeySideOrder(device));
  // Two fixed positions, checked without ToDeviceOrder: if that function were wrong in the same
  // way for both sides of the comparison above, these would still fail.
  EXPECT_EQ(device[0], 0x7E) << "1A's function byte leads the switch's order";
  EXPECT_EQ(device[24], 0x9F) << "1B's address byte";
  // The dialog's own block now equals what was sent, in key-side order, so the next transfer
  // starts from it.
  EXPECT_EQ(ui->State().Block(), expected);
  EXPECT_EQ(ui->State().SettingsChanged(), 0);
  EXPECT_EQ(ui->StatusText(), L"Daten übertragen");
  EXPECT_EQ(ui->StatusIcon(), Icon::Ok);
}

TEST_F(ReadOutTransfer, DebuggerOutputHas1APercentOnShowAndItsLevelOnEveryTransfer) {
  // Created after the dialog has connected, so output from the first read-out is not in the text.
  DebugOutput trace;
  ui->PutIntoSwitch(EditableWith(k1A, {0xFE, 126}));
  ui->ReadOut();
  // The slider goes to 100%, which the transfer encodes as level 251; moving it writes no line of
  // its own.
  Scroll(ui->Dlg(), kSliderIds[Index(k1A)], 100);
  ui->Transmit();
  ui->SelectMode(k1A, 2);  // no level mode: the slider's level is still written out
  ui->Transmit();
  ui->PutIntoSwitch(EditableBlock());  // 1A in mode 2: nothing on show
  ui->ReadOut();
  // Traced: the read-out of level 126 writes 50, the first transfer 251, the second again 251
  // although 1A has left the level mode, and the last read-out nothing.
  EXPECT_EQ(trace.Text(), "50\r\n251\r\n251\r\n");
}

// Test names within a suite have to be unique, so kind and operation are both part of the name.
// The array is indexed by the enum's value, so its order has to follow that of FaultKind.
std::string FaultName(const testing::TestParamInfo<sim::Fault>& info) {
  const char* kinds[] = {"ShortWrite", "ShortRead", "ErrorStatus"};
  return std::string(kinds[static_cast<int>(info.param.kind)]) +
         (info.param.operation == sim::Operation::kSelect ? "OnSelect" : "OnBlock");
}

class FailingTransfer : public ConnectedDialog, public testing::WithParamInterface<sim::Fault> {
 protected:
  // Replaces the plain start, because the fault has to be planted in the simulator before the
  // dialog connects.
  void SetUp() override { StartConnected(EditableBlock(), {GetParam()}); }
};

// A failed transfer must not look like a sent one: the edits are still only in the program, and
// leaving would lose them.
TEST_P(FailingTransfer, KeepsTheChangesMarkSoQuittingStillAsks) {
  ui->SelectMode(k1A, 6);
  const std::vector<SeenMessageBox> seen = ui->Transmit();
  ExpectOneBox(seen, L"Fehler beim Übertragen der Einstellungen.", L"Warnung", MB_ICONERROR);
  EXPECT_EQ(ui->State().SettingsChanged(), 1);
  EXPECT_EQ(ui->StatusText(), kChangesMade);
  EXPECT_EQ(ui->StatusIcon(), Icon::Changed);
  // The panels are encoded into the block before sending, and a failure does not roll that back,
  // so the block no longer tells what the switch holds.
  EXPECT_EQ(SideOf(ui->State().Block(), k1A).function, 0x06) << "the block holds the unsent encoding";

  // Refuses the question that the disconnect button raises; the dongle must then still be held.
  MessageBoxAnswerer answerer({IDCANCEL});
  Click(ui->Dlg(), IDC_DISCONNECT);
  ASSERT_EQ(answerer.Seen().size(), 1u) << "the disconnect asks first";
  EXPECT_TRUE(answerer.Seen()[0].hasCancel);
  EXPECT_NE(ui->State().Dongle(), nullptr);
}

// Here nothing was edited, so there is nothing to lose: the failure is reported, but it must not
// mark changes that do not exist.
TEST_P(FailingTransfer, AfterAReadOutKeepsTheReadMark) {
  const std::vector<SeenMessageBox> seen = ui->Transmit();
  ExpectOneBox(seen, L"Fehler beim Übertragen der Einstellungen.", L"Warnung", MB_ICONERROR);
  EXPECT_EQ(ui->State().SettingsChanged(), 0);
  EXPECT_EQ(ui->StatusText(), L"Daten gelesen");
  EXPECT_EQ(ui->StatusIcon(), Icon::Ok);
}

// Each fault hits the first block write. Connecting reads the block, so SetUp succeeds and the
// fault waits for the transmit button.
INSTANTIATE_TEST_SUITE_P(Faults, FailingTransfer,
                         testing::Values(sim::Fault{sim::Operation::kBlockWrite, 1, sim::FaultKind::kShortWrite, 0},
                                         sim::Fault{sim::Operation::kBlockWrite, 1, sim::FaultKind::kShortRead, 0},
                                         sim::Fault{sim::Operation::kBlockWrite, 1, sim::FaultKind::kStatus, 0x80}),
                         FaultName);

// The read-out at connecting is the first block read and the third register
// selection; the button's read-out comes next.
class FailingReadOut : public ConnectedDialog, public testing::WithParamInterface<sim::Fault> {
 protected:
  void SetUp() override { StartConnected(EditableBlock(), {GetParam()}); }
};

TEST_P(FailingReadOut, ChangesNothingButSaysSo) {
  // Leaves untransmitted edits in the panels, which a failed read-out has to preserve along with
  // their mark.
  ui->SelectMode(k2A, 4);
  Select(ui->Dlg(), kSceneListIds[Index(k2A)], 6);
  const std::wstring panels = ui->PanelState();
  const ConfigBlock block = ui->State().Block();
  // Differs from the panels in the rocker byte and on all four sides, so even a partly applied
  // read-out would change something that is compared below.
  ui->PutIntoSwitch(BlockOf(1, {{{0x9F, 0x34}, {0x7F, 0x35}, {0x03, 0x02}, {0xFE, 0x7E}}}));

  const std::vector<SeenMessageBox> seen = ui->ReadOut();
  ExpectOneBox(seen, L"Fehler beim Auslesen des DALI Wandtasters.", L"Warnung", MB_ICONERROR);
  // Panels and block are both compared, because either could be updated without the other.
  EXPECT_EQ(ui->PanelState(), panels);
  EXPECT_EQ(ui->State().Block(), block);
  EXPECT_EQ(ui->State().SettingsChanged(), 1);
  // The edits stay marked as changed; the line offers the hardware check meanwhile.
  EXPECT_EQ(ui->State().Status(), StatusKind::ChangesMade);
  EXPECT_EQ(ui->StatusText(), kChangesMade);
  EXPECT_EQ(ui->StatusIcon(), Icon::Error);
  EXPECT_TRUE(IsVisible(dlg, IDC_CHECK_OFFER));
}

// Two faults spoil the block read itself, the third the register selection ahead of it, so the
// read-out is broken off at different stages with the same outcome.
INSTANTIATE_TEST_SUITE_P(Faults, FailingReadOut,
                         testing::Values(sim::Fault{sim::Operation::kBlockRead, 2, sim::FaultKind::kShortRead, 0},
                                         sim::Fault{sim::Operation::kBlockRead, 2, sim::FaultKind::kStatus, 0x80},
                                         sim::Fault{sim::Operation::kSelect, 3, sim::FaultKind::kShortWrite, 0}),
                         FaultName);

}  // namespace
}  // namespace tkr::test
