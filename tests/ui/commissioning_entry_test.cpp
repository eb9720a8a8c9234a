// File > "Inbetriebnahme…" in the main dialog: usable connected or not, the
// disconnect first (Cancel on its question opens nothing), the window opened
// over the main dialog with the configuration it held, and the main dialog
// not connected afterwards.
#include <functional>

#include "provision/plan.h"
#include "tests/support/scratch_folder.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

namespace fs = std::filesystem;

// While it lives, each commissioning window that opens on this thread is
// recorded and then handed `steps`, posted in order, and closed.
class CommissioningWindowWatch {
 public:
  // The hook covers just the creating thread. The pointer is set before the hook goes in, so the
  // first call already finds its watch; as there is one pointer, only one watch may live at a
  // time.
  explicit CommissioningWindowWatch(std::function<void()> seen, std::vector<int> clicks = {})
      : m_seen(std::move(seen)), m_clicks(std::move(clicks)) {
    g_watch = this;
    m_hook = ::SetWindowsHookExW(WH_CBT, Hook, nullptr, ::GetCurrentThreadId());
  }
  // Unhooked first, so that no call arrives for a watch that is going away.
  ~CommissioningWindowWatch() {
    ::UnhookWindowsHookEx(m_hook);
    g_watch = nullptr;
  }
  // A copy would remove the same hook a second time and clear the pointer under the first.
  CommissioningWindowWatch(const CommissioningWindowWatch&) = delete;
  CommissioningWindowWatch& operator=(const CommissioningWindowWatch&) = delete;

  int Opened() const { return m_opened; }
  const std::wstring& Caption() const { return m_caption; }
  HWND Owner() const { return m_owner; }

 private:
  // Windows passes no object to a hook procedure, so it reaches the watch through g_watch. The
  // next hook's answer is returned, which leaves the activation itself alone.
  static LRESULT CALLBACK Hook(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_ACTIVATE && g_watch != nullptr) g_watch->OnActivate(reinterpret_cast<HWND>(w));
    return ::CallNextHookEx(nullptr, code, w, l);
  }
  void OnActivate(HWND window) {
    // Activation is reported for other windows of the thread too, such as the main dialog; the
    // commissioning list tells this window apart.
    if (!win::CDialog::IsOurDialog(window) || ::GetDlgItem(window, IDC_COMM_LIST) == nullptr) return;
    // A window can be activated again, for example after a dialog over it has closed. The property
    // marks it as handled, so it is counted and sent its clicks once.
    if (::GetPropW(window, L"tkr.seen") != nullptr) return;
    ::SetPropW(window, L"tkr.seen", reinterpret_cast<HANDLE>(1));
    ++m_opened;
    wchar_t caption[128] = {};
    ::GetWindowTextW(window, caption, static_cast<int>(std::size(caption)));
    m_caption = caption;
    m_owner = ::GetWindow(window, GW_OWNER);
    // Called directly, before any click is posted, so it sees the state at the moment of opening.
    m_seen();
    // Posted, not sent: the clicks wait in the queue until the window's message loop runs, and the
    // Cancel posted after them closes it last.
    for (int id : m_clicks) ::PostMessageW(::GetDlgItem(window, id), BM_CLICK, 0, 0);
    ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }

  static inline CommissioningWindowWatch* g_watch = nullptr;
  HHOOK m_hook = nullptr;
  std::function<void()> m_seen;
  std::vector<int> m_clicks;
  int m_opened = 0;
  std::wstring m_caption;
  HWND m_owner = nullptr;
};

std::string ReadText(const fs::path& path) {
  const std::vector<std::uint8_t> bytes = ReadAll(path);
  return {bytes.begin(), bytes.end()};
}

class CommissioningEntry : public MainDialogTest {
 protected:
  // The commissioning window's file dialogs answer with the plan's path.
  void AnswerFilesWithPlan() {
    // No real file dialog comes up; whatever is asked, the answer is this path, which need not
    // exist yet.
    ui->State().ChooseFilesWith(
        [this](HWND, const FileChoice&) { return std::optional<std::wstring>(plan.wstring()); });
  }

  // Must stay declared before plan, whose initializer uses its path.
  ScratchFolder folder{"tkr-commissioning-entry"};
  fs::path plan = folder.path() / "plan.csv";
};

TEST_F(CommissioningEntry, TheItemIsUsableConnectedOrNot) {
  Start();
  // Flags of 0 mean enabled: MF_GRAYED and MF_DISABLED are both nonzero bits.
  EXPECT_EQ(ui->MenuFlags(ID_FILE_COMMISSIONING), 0u) << "not connected";
  ASSERT_TRUE(ui->ClickAnswering(IDC_CONNECT).empty());
  ASSERT_NE(ui->State().Dongle(), nullptr);
  EXPECT_EQ(ui->MenuFlags(ID_FILE_COMMISSIONING), 0u) << "connected";
}

TEST_F(CommissioningEntry, CancelOnTheDisconnectQuestionOpensNothing) {
  StartConnected(EditableBlock());
  // The untransmitted edit is what brings up the question; the connected case in the next test has
  // no edit and expects no box.
  ui->SelectMode(KeySide::k1A, 3);
  ASSERT_EQ(ui->State().SettingsChanged(), 1);
  CommissioningWindowWatch watch([] {});
  const auto boxes = ui->CommandAnswering(ID_FILE_COMMISSIONING, {IDCANCEL});
  ASSERT_EQ(boxes.size(), 1u) << Describe(boxes);
  EXPECT_EQ(boxes[0].caption, L"Verbindung trennen");
  EXPECT_EQ(watch.Opened(), 0);
  EXPECT_NE(ui->State().Dongle(), nullptr) << "still connected";
}

TEST_F(CommissioningEntry, TheWindowOpensDisconnectedOverTheMainDialogWithTheConfigurationItHeld) {
  struct Case {
    const char* name;
    bool connect;
    bool switchToEnglish;
    std::wstring caption;
    std::string expected;
  };
  // The expected text comes from StarterPlan itself, so the cases check which configuration and
  // language reach the window, not the plan's wording.
  const Case cases[] = {
      {"read out", true, false, L"Inbetriebnahme", provision::StarterPlan(EditableBlock(), UiLanguage::German)},
      {"nothing held", false, false, L"Inbetriebnahme", provision::StarterPlan("", UiLanguage::German)},
      {"switched to English first", false, true, L"Commissioning", provision::StarterPlan("", UiLanguage::English)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the plan of the case before, so the text read below can only come from this one.
    folder.Empty();
    if (c.connect) {
      StartConnected(EditableBlock());
    } else {
      Start();
    }
    if (c.switchToEnglish) ui->State().SwitchLanguage(UiLanguage::English);
    AnswerFilesWithPlan();
    // Starts as false, so a window that never opened cannot pass for one opened after the
    // disconnect.
    bool disconnectedFirst = false;
    CommissioningWindowWatch watch([&] { disconnectedFirst = ui->State().Dongle() == nullptr; }, {IDC_COMM_NEW_PLAN});
    const auto boxes = ui->CommandAnswering(ID_FILE_COMMISSIONING);
    EXPECT_TRUE(boxes.empty()) << Describe(boxes);
    // An ASSERT, because caption and owner stay unset and no plan is written if the window did not
    // open.
    ASSERT_EQ(watch.Opened(), 1);
    EXPECT_EQ(watch.Caption(), c.caption);
    EXPECT_EQ(watch.Owner(), ui->Hwnd());
    EXPECT_TRUE(disconnectedFirst);
    EXPECT_EQ(ReadText(plan), c.expected);
    EXPECT_EQ(ui->State().Dongle(), nullptr);
    EXPECT_EQ(ui->SwitchIndicator(), Indicator::Failed) << "the main dialog shows it is not connected";
  }
}

}  // namespace
}  // namespace tkr::test
