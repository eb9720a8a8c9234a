// The console's stop: SIGINT and SIGTERM raise the stop request the station
// waits on, and end a wait at once although a signal handler may not wake
// a waiting thread itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include "cli/interrupt.h"

namespace tkr::test {
namespace {

TEST(InterruptTest, ASignalEndsTheStationsWaitAtOnce) {
  const struct {
    const char* name;
    void (*send)();
  } cases[] = {
      {"Ctrl-C on another thread", [] { std::raise(SIGINT); }},
      {"SIGTERM to the process", [] { kill(getpid(), SIGTERM); }},
  };
  for (const auto& test : cases) {
    const cli::InterruptWatch watch;
    EXPECT_FALSE(cli::InterruptWatch::Requested()) << test.name << ": lowered by a new watch";
    // A wait of a minute, as the station's would be with a long interval.
    auto waited = std::async(std::launch::async, [] { return cli::InterruptWatch::Stop().WaitFor(std::chrono::minutes(1)); });
    std::thread sender([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));  // most likely waiting by now; either way it must end
      test.send();
    });
    sender.join();
    const bool ended = waited.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_TRUE(ended) << test.name << ": the wait went on after the signal";
    EXPECT_TRUE(waited.get()) << test.name;
    EXPECT_TRUE(cli::InterruptWatch::Requested()) << test.name;
    EXPECT_EQ(provision::StopReason::kRequested, cli::InterruptWatch::Stop().Reason()) << test.name;
  }
}

}  // namespace
}  // namespace tkr::test
