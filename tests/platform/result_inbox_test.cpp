// Results a worker thread hands to a window: each arrives once, in order, on
// the window's thread, and is the window's from then on; a result the window
// can no longer take, because it went before or while the result was on its
// way, is destroyed: none leaks, none is read after it was destroyed.
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/result_inbox.h"
#include "tests/platform/test_dialog.h"

namespace tkr::test {
namespace {

constexpr UINT kResultMessage = win::AppMessage(7);

// A result that counts its own end.
struct Result {
  Result(int v, std::atomic<int>& ends) : value(v), destroyed(ends) {}
  ~Result() { ++destroyed; }
  int value;
  std::atomic<int>& destroyed;
};

class InboxDialog : public win::CDialog {
 public:
  InboxDialog() : win::CDialog(IDD_PLATFORM_TEST) {}

  win::ResultInbox<Result> inbox{kResultMessage};
  std::vector<std::unique_ptr<Result>> received;
  std::vector<DWORD> receivingThreads;
  int emptyMessages = 0;  // messages of the inbox's number that carried nothing to take

 protected:
  bool OnInitDialog() override {
    inbox.Open(m_hWnd);
    return win::CDialog::OnInitDialog();
  }
  bool OnMessage(UINT message, WPARAM w, LPARAM l, LRESULT&) override {
    if (message == WM_DESTROY) inbox.Close();
    if (message != inbox.Message()) return false;
    std::unique_ptr<Result> result = inbox.Take(w, l);
    if (result == nullptr) {
      ++emptyMessages;
    } else {
      received.push_back(std::move(result));
      receivingThreads.push_back(::GetCurrentThreadId());
    }
    return true;
  }
};

// The results' ends are counted from before the dialog is made until after
// it has gone (a base is made before the bases after it and goes after them).
struct EndCount {
  std::atomic<int> ends{0};
};

class Inbox : protected EndCount, public OwnDialogTest<InboxDialog> {
 protected:
  std::vector<int> ReceivedValues() {
    std::vector<int> values;
    for (const auto& result : Dialog().received) values.push_back(result->value);
    return values;
  }
  std::unique_ptr<Result> Make(int value) { return std::make_unique<Result>(value, ends); }
  int Destroyed() const { return ends; }
};

TEST_F(Inbox, AWorkersResultsArriveInOrderOnceEachOnTheWindowsThread) {
  const win::ResultSender<Result> sender = Dialog().inbox.Sender();
  int refused = 0;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) refused += sender.Post(Make(i)) ? 0 : 1;
  });
  worker.join();
  Pump(&Dialog());
  EXPECT_EQ(refused, 0);
  std::vector<int> expected;
  for (int i = 0; i < 100; ++i) expected.push_back(i);
  EXPECT_EQ(ReceivedValues(), expected);
  for (DWORD thread : Dialog().receivingThreads) EXPECT_EQ(thread, ::GetCurrentThreadId());
  EXPECT_EQ(Destroyed(), 0) << "a result the window holds was destroyed";
  Dialog().received.clear();
  EXPECT_EQ(Destroyed(), 100);
}

// The next windows are modal: their own loop delivers the results while they are up.
TEST_F(Inbox, AModalDialogTakesResultsWhileItIsUp) {
  InboxDialog over;
  const auto work = [&](HWND) {
    std::thread worker([&, sender = over.inbox.Sender()] {
      for (int i = 0; i < 3; ++i) sender.Post(Make(i));
    });
    worker.join();
  };
  std::vector<int> whileUp;
  const auto look = [&](HWND) {
    for (const auto& result : over.received) whileUp.push_back(result->value);
  };
  EXPECT_EQ(RunModal(over, {work, look}), kStillOpen);
  EXPECT_EQ(whileUp, (std::vector<int>{0, 1, 2}));
  over.received.clear();
  EXPECT_EQ(Destroyed(), 3);
}

TEST_F(Inbox, AResultForAWindowThatIsGoneIsDestroyedAtOnce) {
  const win::ResultSender<Result> sender = Dialog().inbox.Sender();
  Dialog().DestroyWindow();
  EXPECT_FALSE(sender.Post(Make(1)));
  EXPECT_EQ(Destroyed(), 1);
  // An inbox that never closed: the post fails on the window itself.
  auto open = std::make_unique<win::ResultInbox<Result>>(kResultMessage);
  HWND gone = ::CreateWindowW(L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  open->Open(gone);
  const win::ResultSender<Result> late = open->Sender();
  ::DestroyWindow(gone);
  EXPECT_FALSE(late.Post(Make(2)));
  EXPECT_EQ(Destroyed(), 2);
  // A sender kept after its inbox went.
  open.reset();
  EXPECT_FALSE(late.Post(Make(3)));
  EXPECT_EQ(Destroyed(), 3);
}

TEST_F(Inbox, ResultsOnTheirWayWhenTheWindowGoesAreDestroyed) {
  const win::ResultSender<Result> sender = Dialog().inbox.Sender();
  ASSERT_TRUE(sender.Post(Make(1)));
  ASSERT_TRUE(sender.Post(Make(2)));
  Dialog().DestroyWindow();
  EXPECT_EQ(Destroyed(), 2);
  Pump();
  EXPECT_TRUE(Dialog().received.empty());
}

TEST_F(Inbox, ResultsOnTheirWayWhenTheInboxGoesAreDestroyed) {
  auto inbox = std::make_unique<win::ResultInbox<Result>>(win::AppMessage(8));  // not the dialog's number
  inbox->Open(Dlg());
  ASSERT_TRUE(inbox->Sender().Post(Make(1)));
  ASSERT_TRUE(inbox->Sender().Post(Make(2)));
  inbox.reset();
  EXPECT_EQ(Destroyed(), 2);
  Pump(&Dialog());
}

TEST_F(Inbox, AStrayOrRepeatedMessageYieldsNothing) {
  ASSERT_TRUE(Dialog().inbox.Sender().Post(Make(5)));
  MSG posted;
  ASSERT_TRUE(::PeekMessageW(&posted, Dlg(), kResultMessage, kResultMessage, PM_REMOVE));
  ::DispatchMessageW(&posted);
  ::DispatchMessageW(&posted);
  EXPECT_EQ(ReceivedValues(), std::vector<int>{5});
  EXPECT_EQ(Dialog().emptyMessages, 1);
  // Made up: an address that is no result of the inbox's, with the serial of one that was.
  std::atomic<int> strangerEnds{0};
  Result stranger(6, strangerEnds);
  ::SendMessageW(Dlg(), kResultMessage, posted.wParam, reinterpret_cast<LPARAM>(&stranger));
  ::SendMessageW(Dlg(), kResultMessage, posted.wParam + 1, reinterpret_cast<LPARAM>(&stranger));
  EXPECT_EQ(Dialog().emptyMessages, 3);
  EXPECT_EQ(strangerEnds, 0);
  EXPECT_EQ(ReceivedValues(), std::vector<int>{5});
}

// The window goes while a worker still posts: every result is taken by the
// window or destroyed, exactly once.
TEST_F(Inbox, AWindowThatGoesWhileAWorkerPostsLosesNoResult) {
  constexpr int kResults = 500;
  const win::ResultSender<Result> sender = Dialog().inbox.Sender();
  std::atomic<int> posted{0};
  std::thread worker([&] {
    for (int i = 0; i < kResults; ++i) {
      sender.Post(Make(i));
      ++posted;
    }
  });
  while (posted < kResults / 4) Pump(&Dialog());
  Dialog().DestroyWindow();
  worker.join();
  Pump();
  const int taken = static_cast<int>(Dialog().received.size());
  EXPECT_EQ(Destroyed(), kResults - taken);
  Dialog().received.clear();
  EXPECT_EQ(Destroyed(), kResults);
}

}  // namespace
}  // namespace tkr::test
