// The hardware check offered in the status line: after each kind of failed
// connect and after a failed read-out, gone again after a good connect, a
// good read-out or a disconnect; its link sends the "?" menu's command.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "device/kit_forwarding.h"
#include "sim/simulator.h"
#include "tests/ui/hardware_check_closer.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

using sim::Operation;

constexpr wchar_t kOfferAfterConnect[] = L"Keine Verbindung – <a>Hardware prüfen…</a>";
constexpr wchar_t kOfferAfterReadOut[] = L"Auslesen fehlgeschlagen – <a>Hardware prüfen…</a>";

// What the line offers: the link's text while it shows, else empty.
std::wstring Offer(HWND dlg) { return IsVisible(dlg, IDC_CHECK_OFFER) ? Text(dlg, IDC_CHECK_OFFER) : L""; }

// A kit that goes to whichever simulator the test names: a dongle put right
// between two connects.
struct SwappableKit {
  sim::Simulator* current = nullptr;
  DongleHandle Open() { return current->Open(); }
  void Close(DongleHandle handle) { current->Close(handle); }
  std::uint32_t Read(DongleHandle h, std::uint32_t pipe, char* buffer, std::uint32_t length) {
    return current->Read(h, pipe, buffer, length);
  }
  std::uint32_t Write(DongleHandle h, std::uint32_t pipe, char* buffer, std::uint32_t length) {
    return current->Write(h, pipe, buffer, length);
  }
  std::uint32_t ProductId(DongleHandle handle) { return current->ProductId(handle); }
};

struct ConnectFault {
  const char* name;
  std::function<void(sim::Setup&)> arrange;
  const wchar_t* message;
};

TEST(CheckOffer, EachFailedConnectOffersTheCheckUntilAGoodConnect) {
  const ConnectFault cases[] = {
      {"no dongle", [](sim::Setup& s) { s.dongleAttached = false; }, kNoDongleText},
      {"IO-Warrior40 product ID", [](sim::Setup& s) { s.productId = 0x1500; }, kNoDongleText},
      {"empty bus", [](sim::Setup& s) { s.switches.clear(); }, kNoSwitchText},
      {"type 12", [](sim::Setup& s) { s.switches.front().type = 12; }, kNoSwitchText},
  };
  for (const ConnectFault& c : cases) {
    sim::Setup broken = sim::DefaultSetup();
    c.arrange(broken);
    sim::Simulator faulty(broken);
    sim::Simulator good;
    SwappableKit kit{&faulty};
    Modeless<CTKR20KonfiguratorDlg> ui(KitOf(kit));
    ASSERT_TRUE(ui.created) << c.name;
    EXPECT_EQ(L"", Offer(ui.hwnd())) << c.name << ": offered before anything failed";

    MessageBoxAnswerer answerer;
    Click(ui.dialog, IDC_CONNECT);
    ASSERT_EQ(1u, answerer.Seen().size()) << c.name;
    EXPECT_EQ(c.message, answerer.Seen()[0].text) << c.name << ": the box stays as it was";
    EXPECT_EQ(kOfferAfterConnect, Offer(ui.hwnd())) << c.name;
    EXPECT_FALSE(IsVisible(ui.hwnd(), IDC_STATUS_TEXT)) << c.name;
    EXPECT_EQ(StaticIcon(ui.hwnd(), IDC_STATUS_ICON), DialogState(ui.dialog).StatusError()) << c.name;
    EXPECT_EQ(0, DialogState(ui.dialog).SettingsChanged()) << c.name;

    // The same failure again keeps the offer; a good connect takes it away.
    Click(ui.dialog, IDC_CONNECT);
    EXPECT_EQ(kOfferAfterConnect, Offer(ui.hwnd())) << c.name;
    DialogState(ui.dialog).DropDongle();
    kit.current = &good;
    Click(ui.dialog, IDC_CONNECT);
    EXPECT_EQ(2u, answerer.Seen().size()) << c.name << ": " << Describe(answerer.Seen());
    EXPECT_EQ(L"", Offer(ui.hwnd())) << c.name;
    EXPECT_EQ(L"Daten gelesen", Text(ui.hwnd(), IDC_STATUS_TEXT)) << c.name;
    EXPECT_TRUE(IsVisible(ui.hwnd(), IDC_STATUS_TEXT)) << c.name;
  }
}

class ReadOutOffer : public MainDialogTest {
 protected:
  // Connected, with the connect's own read-out failing.
  void SetUp() override {
    sim::Setup setup = sim::DefaultSetup();
    setup.faults.push_back({Operation::kBlockRead, 1, sim::FaultKind::kShortRead, 0});
    Start(setup);
    const auto boxes = ui->ClickAnswering(IDC_CONNECT);
    ASSERT_EQ(1u, boxes.size()) << Describe(boxes);
    ASSERT_EQ(kReadOutFailedText, boxes[0].text);
  }
};

TEST_F(ReadOutOffer, AFailedReadOutOffersTheCheckUntilAGoodOne) {
  EXPECT_EQ(kOfferAfterReadOut, Offer(dlg));
  EXPECT_EQ(ui->StatusIcon(), Icon::Error);
  const auto boxes = ui->ReadOut();
  EXPECT_TRUE(boxes.empty()) << Describe(boxes);
  EXPECT_EQ(L"", Offer(dlg));
  EXPECT_EQ(ui->StatusIcon(), Icon::Ok);
  EXPECT_EQ(L"Daten gelesen", ui->StatusText());
}

TEST_F(ReadOutOffer, UntransmittedEditsStayMarkedUnderTheOffer) {
  ui->SelectMode(KeySide::k1A, 4);
  ASSERT_EQ(1, ui->State().SettingsChanged());
  ui->Sim().OnRequest([&](Operation operation, int) {
    if (operation == Operation::kBlockRead) ui->Sim().Unplug(sim::kDefaultSwitchAddress);
  });
  const auto boxes = ui->ReadOut();
  ASSERT_EQ(1u, boxes.size()) << Describe(boxes);
  EXPECT_EQ(kOfferAfterReadOut, Offer(dlg));
  EXPECT_EQ(1, ui->State().SettingsChanged());
  // The next edit shows the line of the changes again.
  ui->SelectMode(KeySide::k1A, 2);
  EXPECT_EQ(L"", Offer(dlg));
  EXPECT_EQ(kChangesMade, ui->StatusText());
  EXPECT_EQ(ui->StatusIcon(), Icon::Changed);
}

TEST_F(ReadOutOffer, ADisconnectTakesTheOfferAway) {
  ui->ClickAnswering(IDC_DISCONNECT);
  EXPECT_EQ(L"", Offer(dlg));
  EXPECT_FALSE(IsVisible(dlg, IDC_STATUS_ICON));
}

TEST_F(ReadOutOffer, TheOfferFollowsTheLanguage) {
  ui->State().SwitchLanguage(UiLanguage::English);
  EXPECT_EQ(L"Read-out failed – <a>Check hardware…</a>", Offer(dlg));
  ui->State().SwitchLanguage(UiLanguage::German);
  EXPECT_EQ(kOfferAfterReadOut, Offer(dlg));
}

// A click and Enter on the link both post the menu's command, which lets go
// of the dongle as the hardware check needs and opens it. The link had the
// focus: the keyboard goes on to a control it can use.
TEST_F(ReadOutOffer, TheLinkSendsTheMenusCommand) {
  HardwareCheckCloser closer;
  for (const UINT code : {static_cast<UINT>(NM_CLICK), static_cast<UINT>(NM_RETURN)}) {
    if (ui->State().Dongle() == nullptr) SetUp();
    ASSERT_NE(nullptr, ui->State().Dongle());
    ::SetForegroundWindow(dlg);
    ::SetFocus(Item(dlg, IDC_CHECK_OFFER));
    ASSERT_EQ(Item(dlg, IDC_CHECK_OFFER), ::GetFocus());
    NMHDR header{Item(dlg, IDC_CHECK_OFFER), IDC_CHECK_OFFER, code};
    ::SendMessageW(dlg, WM_NOTIFY, IDC_CHECK_OFFER, reinterpret_cast<LPARAM>(&header));
    MSG posted{};
    ASSERT_TRUE(::PeekMessageW(&posted, dlg, WM_COMMAND, WM_COMMAND, PM_NOREMOVE)) << code;
    EXPECT_EQ(MAKEWPARAM(ID_HELP_CHECK_HARDWARE, 0), posted.wParam) << code;
    Pump(&ui->dialog);
    EXPECT_EQ(nullptr, ui->State().Dongle()) << code;
    EXPECT_EQ(L"", Offer(dlg)) << code;
    const HWND focus = ::GetFocus();
    EXPECT_TRUE(::IsChild(dlg, focus) && ::IsWindowVisible(focus) && ::IsWindowEnabled(focus)) << code;
  }
  EXPECT_EQ(2u, closer.Seen().size());
}

}  // namespace
}  // namespace tkr::test
