// Connecting, failing to connect and disconnecting, driven through the real
// window against the in-process simulator; the simulator's counters and log
// tell what really happened on the dongle.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "device/wall_switch.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

using enum KeySide;

using sim::Operation;
using test::Indicator;
using test::IsEnabled;
using test::MainDialogUi;
using test::QuitPath;

// Runs the main dialog against a simulated dongle and checks both ends: what the window shows, and
// which opens, closes and probes the simulator counted. Each test prepares a sim::Setup, with
// faults if needed, before it builds MainDialogUi, then clicks and looks at the message boxes
// returned. The tests follow a connection through its life: failed attempts and retries, a
// successful connect, disconnecting, scanning again and quitting. One thread runs through them
// all: a handle that was opened is released exactly once, also when the attempt that opened it
// failed.
constexpr std::uint8_t kSwitchAt = sim::kDefaultSwitchAddress;
// The scan goes up through the even addresses and stops at the first that answers: 0x40 / 2 = 32
// probes. A switch of the wrong type ends it too, so the same number serves for the type failures.
constexpr int kProbesToDefaultSwitch = kSwitchAt / 2;  // 2, 4, ..., 0x40
const ConfigBlock kMemory = test::BlockOf(0, {{{0x03, 0x02}, {0x05, 0x03}, {0x85, 0x06}, {0xFF, 0x04}}});
using test::kSilver;
using test::kTeal;

// Needs both buttons in the right state. Its opposite therefore does not prove that Connect may be
// used, which is why callers that care check that button as well.
bool Connected(HWND dlg) { return !IsEnabled(dlg, IDC_CONNECT) && IsEnabled(dlg, IDC_DISCONNECT); }

// Every control whose enabled state the connection workflow decides.
std::vector<int> WorkflowControls() {
  // The list holds enabled and disabled controls alike and has a fixed order, so two results of
  // EnabledOf taken from it can be compared directly.
  std::vector<int> ids = {IDC_CONNECT, IDC_DISCONNECT, IDC_READ_OUT, IDC_TRANSMIT, IDC_TWO_ROCKERS, IDC_ONE_ROCKER};
  for (const SideIds* kind : kPanelControlKinds) ids.insert(ids.end(), kind->begin(), kind->end());
  return ids;
}

// Keeps the order of the given IDs, so equal states give equal vectors without sorting.
std::vector<int> EnabledOf(HWND dlg, const std::vector<int>& ids) {
  std::vector<int> enabled;
  for (int id : ids) {
    if (IsEnabled(dlg, id)) enabled.push_back(id);
  }
  return enabled;
}

// One way for a connect, or the transfer after it, to fail, with the state it has to leave behind.
// The arrange function changes a working set-up, so each case differs from success in one point
// only.
struct ConnectFailure {
  const char* name;
  std::function<void(sim::Setup&)> arrange;
  // Set for the one failure that can come only after a successful connect: then the connect has to
  // be silent, and the message is expected from the transfer.
  bool transmitAfterwards;
  const wchar_t* message;
  int probes;
  // Kept apart from the connected state, because an attempt can fail after the dongle was opened.
  // An empty bus, for example, leaves the handle held but the window not connected.
  bool dongleHeld;
  bool connected;
  // Indicators afterwards; Other means "as before the attempt".
  Indicator dongle;
  Indicator sw;
};

TEST(ConnectFailures, EachEndsInItsMessageAndLeavesTheRightState) {
  // Builds an arrange function that adds one fault. The inner lambda must copy the operation and
  // the kind, since it runs long after this call has returned and references to its parameters
  // would dangle.
  const auto fault = [](Operation operation, sim::FaultKind kind) {
    return [=](sim::Setup& setup) { setup.faults.push_back({operation, 1, kind, 0}); };
  };
  // Ordered by how far the attempt gets. Without a dongle nothing is opened; with a wrong product
  // ID it is opened but not probed; an empty bus costs the full scan. From the read-out on, the
  // window counts as connected, so the last two failures leave it that way.
  const ConnectFailure cases[] = {
      {"no dongle", [](sim::Setup& s) { s.dongleAttached = false; }, false, test::kNoDongleText, 0, false, false,
       Indicator::Other, Indicator::Other},
      {"IO-Warrior40 product ID", [](sim::Setup& s) { s.productId = 0x1500; }, false, test::kNoDongleText, 0, true,
       false, Indicator::Other, Indicator::Other},
      {"empty bus", [](sim::Setup& s) { s.switches.clear(); }, false, test::kNoSwitchText, kProbedAddressCount, true,
       false, Indicator::Ok, Indicator::Failed},
      {"type 12", [](sim::Setup& s) { s.switches.front().type = 12; }, false, test::kNoSwitchText,
       kProbesToDefaultSwitch, true, false, Indicator::Ok, Indicator::Failed},
      {"type read cut short", fault(Operation::kTypeRead, sim::FaultKind::kShortRead), false, test::kNoSwitchText,
       kProbesToDefaultSwitch, true, false, Indicator::Ok, Indicator::Failed},
      {"read-out cut short", fault(Operation::kBlockRead, sim::FaultKind::kShortRead), false,
       test::kReadOutFailedText, kProbesToDefaultSwitch, true, true, Indicator::Ok, Indicator::Ok},
      {"transfer cut short", fault(Operation::kBlockWrite, sim::FaultKind::kShortWrite), true,
       test::kTransferFailedText, kProbesToDefaultSwitch, true, true, Indicator::Ok, Indicator::Ok},
  };
  for (const ConnectFailure& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Setup setup = test::OneSwitchHolding(kMemory);
    c.arrange(setup);
    MainDialogUi ui(setup);
    // Taken before the click, because the first two cases expect the indicators not to change at
    // all, which only a comparison with the earlier icons can show.
    const HICON dongleBefore = test::StaticIcon(ui.Hwnd(), IDC_DONGLE_ICON);
    const HICON switchBefore = test::StaticIcon(ui.Hwnd(), IDC_SWITCH_ICON);

    std::vector<test::SeenMessageBox> boxes = ui.ClickAnswering(IDC_CONNECT);
    if (c.transmitAfterwards) {
      ASSERT_TRUE(boxes.empty()) << test::Describe(boxes);
      // Replaces the empty result of the connect, so the checks below see the boxes of the step
      // that was meant to fail.
      boxes = ui.ClickAnswering(IDC_TRANSMIT);
      EXPECT_EQ(ui.SwitchBlock(), kMemory) << "the switch's memory changed";
    }

    ASSERT_EQ(boxes.size(), 1u) << test::Describe(boxes);
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].caption, test::kWarningCaption);
    EXPECT_EQ(boxes[0].icon, static_cast<UINT>(MB_ICONERROR));
    EXPECT_FALSE(boxes[0].hasCancel);
    EXPECT_TRUE(boxes[0].ownerVisible) << "the window was hidden for a refill behind the box";
    EXPECT_EQ(ui.Sim().Counts().Of(Operation::kProbe), c.probes);
    EXPECT_EQ(ui.State().Dongle() != nullptr, c.dongleHeld);
    // The dialog's own view of the handle is checked against the simulator's: a handle the dialog
    // forgot without closing it would show as a difference between the two.
    EXPECT_EQ(ui.Sim().OpenHandles(), c.dongleHeld ? 1 : 0);
    EXPECT_EQ(Connected(ui.Hwnd()), c.connected);
    EXPECT_EQ(IsEnabled(ui.Hwnd(), IDC_CONNECT), !c.connected);
    if (c.dongle == Indicator::Other) {
      EXPECT_EQ(test::StaticIcon(ui.Hwnd(), IDC_DONGLE_ICON), dongleBefore) << "dongle indicator changed";
      EXPECT_EQ(test::StaticIcon(ui.Hwnd(), IDC_SWITCH_ICON), switchBefore) << "switch indicator changed";
    } else {
      EXPECT_EQ(ui.DongleIndicator(), c.dongle);
      EXPECT_EQ(ui.SwitchIndicator(), c.sw);
    }
  }
}

// Another attempt starts again from the open, and the handle that the failed
// attempt held is released before it: never two handles at once.
TEST(ConnectFailures, RetryReleasesTheHeldHandleBeforeOpeningAgain) {
  struct Case {
    const char* name;
    std::function<void(sim::Setup&)> arrange;
    int probesPerAttempt;
  };
  // Only failures that leave a handle held are of interest here. Without a dongle none is opened,
  // so that case is missing.
  const Case cases[] = {
      {"IO-Warrior40 product ID", [](sim::Setup& s) { s.productId = 0x1500; }, 0},
      {"empty bus", [](sim::Setup& s) { s.switches.clear(); }, kProbedAddressCount},
      {"type 12", [](sim::Setup& s) { s.switches.front().type = 12; }, kProbesToDefaultSwitch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Setup setup = test::OneSwitchHolding(kMemory);
    c.arrange(setup);
    setup.keepLog = true;  // read below
    MainDialogUi ui(setup);
    // The boxes of the first attempt are not looked at, since the test before covers them; this
    // click is only there to leave a held handle behind.
    ui.ClickAnswering(IDC_CONNECT);
    const auto boxes = ui.ClickAnswering(IDC_CONNECT);
    EXPECT_EQ(boxes.size(), 1u) << test::Describe(boxes);

    const sim::Counters& counts = ui.Sim().Counts();
    EXPECT_EQ(counts.opens, 2);
    EXPECT_EQ(counts.closes, 1);
    EXPECT_EQ(ui.Sim().OpenHandles(), 1);
    // The second attempt has to scan again from the lowest address and not remember the result of
    // the first. With type 12 that makes 2 * 32 = 64 probes.
    EXPECT_EQ(counts.Of(Operation::kProbe), 2 * c.probesPerAttempt);
    std::vector<sim::Call> order;
    for (const sim::LogEntry& entry : ui.Sim().Log()) {
      if (entry.call == sim::Call::kOpen || entry.call == sim::Call::kClose) order.push_back(entry.call);
    }
    // The counts alone are not enough: open, open, close would also give two opens and one close,
    // but with two handles held at the same time.
    EXPECT_EQ(order, (std::vector<sim::Call>{sim::Call::kOpen, sim::Call::kClose, sim::Call::kOpen}));
  }
}

// Save and open belong to a connected wall switch: a connect that finds no
// dongle, a wrong one or no switch leaves them inactive, also through language
// switches, even while it still holds the dongle's handle.
TEST(ConnectFailures, FileItemsStayInactiveWithoutASwitchAlsoAfterALanguageSwitch) {
  struct Case {
    const char* name;
    std::function<void(sim::Setup&)> arrange;
  };
  const Case cases[] = {
      {"no dongle", [](sim::Setup& s) { s.dongleAttached = false; }},
      {"IO-Warrior40 product ID", [](sim::Setup& s) { s.productId = 0x1500; }},
      {"empty bus", [](sim::Setup& s) { s.switches.clear(); }},
      {"type 12", [](sim::Setup& s) { s.switches.front().type = 12; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Setup setup = test::OneSwitchHolding(kMemory);
    c.arrange(setup);
    MainDialogUi ui(setup);
    ui.ClickAnswering(IDC_CONNECT);
    // German comes twice, so that choosing the language already in use is tried as well. A switch
    // sets the menu's texts anew, and the inactive state must survive it.
    for (UINT language : {ID_LANGUAGE_ENGLISH, ID_LANGUAGE_GERMAN, ID_LANGUAGE_GERMAN}) {
      const auto boxes = ui.CommandAnswering(language);
      EXPECT_TRUE(boxes.empty()) << test::Describe(boxes);
      for (UINT item : {ID_FILE_SAVE_CONFIGURATION, ID_FILE_OPEN_CONFIGURATION}) {
        // An exact comparison: MF_DISABLED without MF_GRAYED means that the item cannot be chosen
        // but is not drawn grey.
        EXPECT_EQ(ui.MenuFlags(item), static_cast<UINT>(MF_DISABLED)) << "item " << item << " after " << language;
      }
    }
  }
}

// With the read-out failing, what stays is exactly what connecting itself set.
TEST(Connect, EnablesTheBaseControlsStylesTheFramesAndOpensTheFileItems) {
  sim::Setup setup = test::OneSwitchHolding(kMemory);
  // Stops the work after connecting, before any block is shown. A successful read-out would enable
  // further controls to suit the block, and the two effects could not be told apart.
  setup.faults.push_back({Operation::kBlockRead, 1, sim::FaultKind::kShortRead, 0});
  MainDialogUi ui(setup);
  // Set to the other value beforehand, as the reset to 0 checked below would otherwise pass
  // without anything having happened.
  ui.State().Panels().oneRocker = 1;
  const auto boxes = ui.ClickAnswering(IDC_CONNECT);
  ASSERT_EQ(boxes.size(), 1u) << test::Describe(boxes);

  // The base controls, and what the A sides offer before a read-out.
  std::vector<int> expected = {IDC_DISCONNECT, IDC_READ_OUT, IDC_TRANSMIT, IDC_TWO_ROCKERS, IDC_ONE_ROCKER};
  // Five base controls and six kinds on two sides make 5 + 2 * 6 = 17 expected controls. The B
  // sides must not appear among them.
  for (KeySide side : {k1A, k2A}) {
    for (const SideIds* kind : {&kModeLabelIds, &kModeListIds, &kDevicesLabelIds, &kRadioAllIds, &kRadioSingleIds,
                                &kRadioGroupIds}) {
      expected.push_back((*kind)[Index(side)]);
    }
  }
  std::vector<int> enabled = EnabledOf(ui.Hwnd(), WorkflowControls());
  std::vector<int> sortedExpected = expected;
  // The two lists are built in different orders, and only the set of controls matters, so both are
  // sorted before they are compared.
  std::sort(enabled.begin(), enabled.end());
  std::sort(sortedExpected.begin(), sortedExpected.end());
  EXPECT_EQ(enabled, sortedExpected);

  const COLORREF caption = ::GetSysColor(COLOR_CAPTIONTEXT);
  // Indexed by side, so the order must match Index: the A sides are teal and the B sides silver.
  // All captions already have the active colour, which is read from the system so that the test
  // holds under any colour scheme.
  const test::FrameColours frames[] = {{kTeal, caption}, {kSilver, caption}, {kTeal, caption}, {kSilver, caption}};
  for (KeySide side : kKeySides) EXPECT_EQ(ui.Frame(side), frames[Index(side)]) << "frame of side " << SideName(side);
  for (UINT item : {ID_FILE_OPEN_CONFIGURATION, ID_FILE_SAVE_CONFIGURATION}) {
    EXPECT_EQ(ui.MenuFlags(item), 0u) << "menu item " << item;
  }
  EXPECT_EQ(ui.State().Panels().oneRocker, 0);
  EXPECT_EQ(ui.DongleIndicator(), Indicator::Ok);
  EXPECT_EQ(ui.SwitchIndicator(), Indicator::Ok);
}

TEST(Connect, TakesTheLowestAnsweringAddressAndShowsItsBlock) {
  const ConfigBlock lower = test::BlockOf(0, {{{0xFF, 0x01}, {0xFF, 0x01}, {0x0B, 0x03}, {0x83, 0x02}}});
  sim::Setup setup = test::OneSwitchHolding(kMemory);
  // Added behind the switch at 0x40, so a scan that followed the order of the set-up would choose
  // the wrong one. The simulator wants the block in device order, the checks below in key-side
  // order.
  setup.switches.push_back({0x20, sim::kDefaultSwitchType, ToDeviceOrder(lower)});
  MainDialogUi ui(setup);
  const auto boxes = ui.ClickAnswering(IDC_CONNECT);
  ASSERT_TRUE(boxes.empty()) << test::Describe(boxes);
  EXPECT_EQ(ui.State().SwitchAddress(), 0x20);
  // 0x20 / 2 = 16 probes: the scan ends at the first answer and does not reach 0x40.
  EXPECT_EQ(ui.Sim().Counts().Of(Operation::kProbe), 0x20 / 2);
  EXPECT_EQ(ui.State().Block(), lower);
  EXPECT_EQ(test::ComboSelection(ui.Hwnd(), kModeListIds[Index(k1A)]), 1);
  EXPECT_EQ(test::Text(ui.Hwnd(), IDC_STATUS_TEXT), L"Daten gelesen");
  // Filling the controls from the block must not count as an edit, or a disconnect right after
  // connecting would ask about changes the user never made.
  EXPECT_EQ(ui.State().SettingsChanged(), 0);
}

// The controls, lists and flags a disconnect may or may not change.
struct Snapshot {
  // Holds the IDs of the enabled controls only, in the order of WorkflowControls.
  std::vector<int> enabled;
  std::vector<int> selections;
  std::vector<int> sliders;
  // The handle itself and not just whether there is one, so that closing and opening again could
  // not pass as no change.
  DongleHandle dongle;
  int changed;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(MainDialogUi& ui) {
  // The values are given by position, so they have to follow the order of the members. The two
  // empty lists are filled below, always in the same order, which is what makes two snapshots
  // comparable.
  Snapshot s{EnabledOf(ui.Hwnd(), WorkflowControls()), {}, {}, ui.State().Dongle(), ui.State().SettingsChanged()};
  for (const SideIds* lists : {&kModeListIds, &kSceneListIds, &kAddressListIds, &kGroupListIds}) {
    for (int id : *lists) s.selections.push_back(test::ComboSelection(ui.Hwnd(), id));
  }
  for (int id : kSliderIds) s.sliders.push_back(test::SliderPosition(ui.Hwnd(), id));
  return s;
}

TEST(Disconnect, AsksOnlyWithUntransmittedChangesAndCancelChangesNothing) {
  struct Case {
    const char* name;
    bool edit;
    int answer;
    bool asks;
    bool disconnects;
  };
  // In the first case the answer is never used, because no question may come. It is there only to
  // fill the field.
  const Case cases[] = {{"no changes", false, IDOK, false, true},
                        {"changes, Cancel", true, IDCANCEL, true, false},
                        {"changes, OK", true, IDOK, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainDialogUi ui(test::OneSwitchHolding(kMemory));
    ASSERT_TRUE(ui.ClickAnswering(IDC_CONNECT).empty());
    // Goes through the real list, as a user would, so that the dialog itself has to notice the
    // change; setting the flag directly would not test that.
    if (c.edit) test::Select(ui.Dlg(), kModeListIds[Index(k1A)], 3);
    ASSERT_EQ(ui.State().SettingsChanged(), c.edit ? 1 : 0);
    // Taken after the edit and before the click, so it contains the untransmitted change. A
    // cancelled disconnect has to keep that change too.
    const Snapshot before = Take(ui);

    const auto boxes = ui.ClickAnswering(IDC_DISCONNECT, {c.answer});
    ASSERT_EQ(boxes.size(), c.asks ? 1u : 0u) << test::Describe(boxes);
    if (c.asks) {
      EXPECT_EQ(boxes[0].caption, L"Verbindung trennen");
      EXPECT_EQ(boxes[0].text,
                L"Wollen Sie die Verbindung wirklich trennen?\nDie Einstellungen wurden noch nicht übertragen.");
      EXPECT_EQ(boxes[0].icon, static_cast<UINT>(MB_ICONINFORMATION));
      EXPECT_TRUE(boxes[0].hasCancel);
      EXPECT_TRUE(boxes[0].ownerVisible) << "the window drew nothing behind the question";
    }
    // The disconnect's refill repaints once at its end, also after a question.
    EXPECT_TRUE(::IsWindowVisible(ui.Hwnd())) << "the window still draws nothing";
    EXPECT_EQ(ui.State().Dongle() == nullptr, c.disconnects);
    // Counted in the simulator, so a dialog that only dropped its handle without closing it would
    // fail here.
    EXPECT_EQ(ui.Sim().Counts().closes, c.disconnects ? 1 : 0);
    if (!c.disconnects) {
      EXPECT_TRUE(Take(ui) == before) << "a cancelled disconnect changed the window";
    }
  }
}

TEST(Disconnect, ReturnsTheWindowToTheNotConnectedLook) {
  MainDialogUi ui(test::OneSwitchHolding(kMemory));
  ASSERT_TRUE(ui.ClickAnswering(IDC_CONNECT).empty());
  // Moves a slider and a list away from 0, so that the zeros expected after the disconnect come
  // from the reset and not from controls that were never touched.
  test::Scroll(ui.Dlg(), kSliderIds[Index(k2B)], 70);
  test::Select(ui.Dlg(), kAddressListIds[Index(k1A)], 9);
  ASSERT_TRUE(ui.ClickAnswering(IDC_TRANSMIT).size() == 1u);  // the success message
  // Kept for the end of the test: the controls go back to their first entries, but the block in
  // memory must still be the one transmitted.
  const ConfigBlock transmitted = ui.State().Block();
  ASSERT_TRUE(ui.ClickAnswering(IDC_DISCONNECT).empty()) << "asked although everything was transmitted";

  const HWND dlg = ui.Hwnd();
  // Connect is the only control left, so this one comparison also shows that every panel control
  // was disabled.
  EXPECT_EQ(EnabledOf(dlg, WorkflowControls()), std::vector<int>{IDC_CONNECT});
  EXPECT_FALSE(test::IsVisible(dlg, IDC_STATUS_ICON));
  EXPECT_FALSE(test::IsVisible(dlg, IDC_STATUS_TEXT));
  EXPECT_EQ(test::Text(dlg, IDC_STATUS_TEXT), L"");
  EXPECT_EQ(ui.State().SettingsChanged(), 0);
  for (UINT item : {ID_FILE_OPEN_CONFIGURATION, ID_FILE_SAVE_CONFIGURATION}) {
    EXPECT_EQ(ui.MenuFlags(item), static_cast<UINT>(MF_DISABLED)) << "inactive but not greyed: item " << item;
  }
  EXPECT_EQ(ui.DongleIndicator(), Indicator::Failed);
  EXPECT_EQ(ui.SwitchIndicator(), Indicator::Failed);
  for (KeySide side : kKeySides) {
    EXPECT_EQ(ui.Frame(side), (test::FrameColours{kSilver, ::GetSysColor(COLOR_GRAYTEXT)}))
        << "frame " << SideName(side);
    for (const SideIds* lists : {&kModeListIds, &kSceneListIds, &kAddressListIds, &kGroupListIds}) {
      EXPECT_EQ(test::ComboSelection(dlg, (*lists)[Index(side)]), 0) << "list " << (*lists)[Index(side)];
    }
    EXPECT_EQ(test::SliderPosition(dlg, kSliderIds[Index(side)]), 0) << "slider of side " << SideName(side);
    EXPECT_EQ(test::Text(dlg, kValueTextIds[Index(side)]), L"0%") << "value of side " << SideName(side);
  }
  // Resetting means choosing the first entry, not emptying the list: the 64 addresses have to be
  // there for the next connect.
  EXPECT_EQ(test::ComboCount(dlg, kAddressListIds[Index(k1A)]), 64) << "the lists keep their items";
  EXPECT_EQ(ui.State().Dongle(), nullptr);
  EXPECT_EQ(ui.Sim().OpenHandles(), 0);
  EXPECT_EQ(ui.State().SwitchAddress(), kSwitchAt) << "kept until the next scan";
  EXPECT_EQ(ui.State().Block(), transmitted);

  test::Command(ui.Dlg(), ID_LANGUAGE_ENGLISH);
  for (UINT item : {ID_FILE_OPEN_CONFIGURATION, ID_FILE_SAVE_CONFIGURATION}) {
    EXPECT_EQ(ui.MenuFlags(item), static_cast<UINT>(MF_DISABLED)) << "after a language switch: item " << item;
  }

  // Quitting now has nothing left to release.
  test::Command(ui.Dlg(), ID_FILE_EXIT);
  EXPECT_TRUE(ui.Dlg().HasEnded());
  // Still the one close of the disconnect. A second would mean that quitting released a handle
  // already given back.
  EXPECT_EQ(ui.Sim().Counts().closes, 1);
}

TEST(Disconnect, TheNextConnectScansAfresh) {
  MainDialogUi ui(test::OneSwitchHolding(kMemory));
  ASSERT_TRUE(ui.ClickAnswering(IDC_CONNECT).empty());
  ASSERT_TRUE(ui.ClickAnswering(IDC_DISCONNECT).empty());
  sim::Simulator& dongle = ui.Sim();
  const std::uint8_t address = test::OneSwitchHolding(kMemory).switches.at(0).address;
  // The switch is taken away while the window is disconnected, so only a new scan can notice it. A
  // connect that trusted the address kept from before would go wrong here.
  ASSERT_TRUE(dongle.Unplug(address));
  dongle.ClearLog();
  const auto boxes = ui.ClickAnswering(IDC_CONNECT);
  ASSERT_EQ(boxes.size(), 1u) << test::Describe(boxes);
  EXPECT_EQ(boxes[0].text, test::kNoSwitchText);
  // Has to hold the second scan alone. The first connect already made 32 probes, and they would
  // spoil the count if they were still in it.
  EXPECT_EQ(dongle.Counts().Of(Operation::kProbe), kProbedAddressCount);
  // The failed scan clears the address, whereas a disconnect alone keeps it.
  EXPECT_EQ(ui.State().SwitchAddress(), 0);
  ui.State().Exit();
  EXPECT_EQ(dongle.OpenHandles(), 0) << "quitting releases the handle of the failed attempt";
}

// Connected with an untransmitted edit: Cancel keeps everything, OK ends the
// dialog with the path's result and releases the dongle once.
TEST(QuitWhileConnected, EachPathAsksThenEndsAndReleasesOnce) {
  struct Case {
    const char* name;
    QuitPath path;
    INT_PTR result;
  };
  const Case cases[] = {{"Escape", QuitPath::Escape, IDCANCEL},
                        {"close box", QuitPath::CloseBox, IDCANCEL},
                        {"Beenden", QuitPath::ExitMenu, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainDialogUi ui(test::OneSwitchHolding(kMemory));
    ASSERT_TRUE(ui.ClickAnswering(IDC_CONNECT).empty());
    // Makes an untransmitted change, without which quitting would not ask.
    test::Select(ui.Dlg(), kGroupListIds[Index(k2A)], 4);
    // Escape needs a control to be pressed in. The mode list of 1A is enabled while connected, so
    // it can take the focus.
    const HWND focused = test::Item(ui.Hwnd(), kModeListIds[Index(k1A)]);
    ::SetFocus(focused);

    {
      // The braces end this answerer before the next one starts, so each sees the boxes of its own
      // attempt only, and the count of 1 holds both times.
      test::MessageBoxAnswerer answerer({IDCANCEL});
      ui.Quit(c.path, focused);
      ASSERT_EQ(answerer.Seen().size(), 1u) << test::Describe(answerer.Seen());
      EXPECT_EQ(answerer.Seen()[0].caption, L"Beenden");
    }
    EXPECT_FALSE(ui.Dlg().HasEnded());
    EXPECT_NE(ui.State().Dongle(), nullptr);
    // Cancel must not clear the mark, or the second attempt would quit without asking and the
    // change would be lost.
    EXPECT_EQ(ui.State().SettingsChanged(), 1);

    {
      test::MessageBoxAnswerer answerer({IDOK});
      ui.Quit(c.path, focused);
      EXPECT_EQ(answerer.Seen().size(), 1u) << test::Describe(answerer.Seen());
    }
    EXPECT_TRUE(ui.Dlg().HasEnded());
    // Leaving by the menu ends with 0, the two other paths with IDCANCEL, so a common ending for
    // all three would be noticed.
    EXPECT_EQ(ui.Dlg().GetResult(), c.result);
    // The first, cancelled attempt must not have closed anything, and the second must not close
    // twice, once for quitting and once for the window going away.
    EXPECT_EQ(ui.Sim().Counts().closes, 1);
    EXPECT_EQ(ui.Sim().OpenHandles(), 0);
  }
}

}  // namespace
}  // namespace tkr::test
