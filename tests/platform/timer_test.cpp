// The dialog's timers: each ticks to its own handler until it is stopped,
// its object goes or its window goes; a stopped timer takes back a tick that
// was already due.
#include <vector>

#include <gtest/gtest.h>

#include "platform/timer.h"
#include "tests/platform/test_dialog.h"

namespace tkr::test {
namespace {

constexpr UINT_PTR kFirstTimer = 1;
constexpr UINT_PTR kSecondTimer = 2;
constexpr UINT_PTR kScopedTimer = 3;

class TimerDialog : public win::CDialog {
 public:
  TimerDialog() : win::CDialog(IDD_PLATFORM_TEST) {}

  win::CTimer first{kFirstTimer};
  win::CTimer second{kSecondTimer};
  std::vector<UINT_PTR> ticks;  // the id of every WM_TIMER, in order
  int firstTicks = 0;
  int secondTicks = 0;

 protected:
  bool OnMessage(UINT message, WPARAM w, LPARAM, LRESULT&) override {
    if (message != WM_TIMER) return false;
    ticks.push_back(w);
    if (first.IsTick(w)) ++firstTicks;
    if (second.IsTick(w)) ++secondTicks;
    return true;
  }
};

class Timers : public OwnDialogTest<TimerDialog> {
 protected:
  // Delivers messages until `done` holds, for at most five seconds (a bound
  // against a hang, not a measure).
  template <class Done>
  bool PumpUntil(Done done) {
    const ULONGLONG end = ::GetTickCount64() + 5000;
    while (!done()) {
      if (::GetTickCount64() > end) return false;
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
      Pump(&Dialog());
    }
    return true;
  }
  // Delivers messages for `milliseconds`: long enough for many ticks of a running timer.
  void PumpFor(DWORD milliseconds) {
    const ULONGLONG end = ::GetTickCount64() + milliseconds;
    while (::GetTickCount64() < end) {
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
      Pump(&Dialog());
    }
  }
  int Ticks(UINT_PTR id) {
    int count = 0;
    for (UINT_PTR tick : Dialog().ticks) count += tick == id ? 1 : 0;
    return count;
  }
};

TEST_F(Timers, EachTimerTicksToItsOwnHandlerUntilStopped) {
  TimerDialog& dialog = Dialog();
  ASSERT_TRUE(dialog.first.Start(Dlg(), 10));
  EXPECT_TRUE(dialog.first.IsRunning());
  EXPECT_FALSE(dialog.second.IsRunning());
  ASSERT_TRUE(PumpUntil([&] { return dialog.firstTicks >= 2; }));
  EXPECT_EQ(dialog.secondTicks, 0);
  ASSERT_TRUE(dialog.second.Start(Dlg(), 10));
  ASSERT_TRUE(PumpUntil([&] { return dialog.secondTicks >= 2; }));
  dialog.first.Stop();
  EXPECT_FALSE(dialog.first.IsRunning());
  const int firstBefore = Ticks(kFirstTimer);
  PumpFor(150);
  EXPECT_EQ(Ticks(kFirstTimer), firstBefore) << "the stopped timer ticked on";
  EXPECT_GT(dialog.secondTicks, 2) << "stopping one timer stopped the other";
}

TEST_F(Timers, AStoppedTimerTakesBackATickAlreadyDue) {
  ASSERT_TRUE(Dialog().first.Start(Dlg(), 1));
  ::Sleep(50);  // due long ago, not yet delivered
  Dialog().first.Stop();
  PumpFor(50);
  EXPECT_EQ(Ticks(kFirstTimer), 0);
}

TEST_F(Timers, ATimerStopsWhenItsObjectGoes) {
  {
    win::CTimer scoped(kScopedTimer);
    ASSERT_TRUE(scoped.Start(Dlg(), 10));
    ASSERT_TRUE(PumpUntil([&] { return Ticks(kScopedTimer) >= 1; }));
  }
  const int before = Ticks(kScopedTimer);
  PumpFor(150);
  EXPECT_EQ(Ticks(kScopedTimer), before);
}

TEST_F(Timers, ATimerOfAWindowThatWentNoLongerRuns) {
  ASSERT_TRUE(Dialog().first.Start(Dlg(), 10));
  Dialog().DestroyWindow();
  EXPECT_FALSE(Dialog().first.IsRunning());
  EXPECT_FALSE(Dialog().first.Start(nullptr, 10)) << "no window to tick to";
}

}  // namespace
}  // namespace tkr::test
