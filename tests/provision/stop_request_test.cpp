// The stop request the station waits on: which reason it keeps, and that a
// request from another thread ends a wait.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "provision/stop_request.h"

namespace tkr::test {
namespace {

using provision::StopReason;
using provision::StopRequest;

TEST(StopRequestTest, KeepsTheReasonThatSaysWhyTheStationEnded) {
  const struct {
    const char* name;
    std::vector<StopReason> requests;
    StopReason kept;
  } cases[] = {
      {"the operator's stop", {StopReason::kRequested}, StopReason::kRequested},
      {"a journal failing after the operator's stop", {StopReason::kRequested, StopReason::kJournal},
       StopReason::kJournal},
      {"the operator's stop after a journal failed", {StopReason::kJournal, StopReason::kRequested},
       StopReason::kJournal},
      {"the first of two reasons", {StopReason::kFailure, StopReason::kJournal}, StopReason::kFailure},
  };
  for (const auto& test : cases) {
    StopRequest stop;
    EXPECT_FALSE(stop.Requested()) << test.name;
    for (StopReason reason : test.requests) stop.Request(reason);
    EXPECT_TRUE(stop.Requested()) << test.name;
    EXPECT_EQ(test.kept, stop.Reason()) << test.name;
    stop.Clear();
    EXPECT_FALSE(stop.Requested()) << test.name << ": cleared for the next command";
  }
}

TEST(StopRequestTest, AWaitWithoutARequestRunsOut) {
  StopRequest stop;
  EXPECT_FALSE(stop.WaitFor(std::chrono::milliseconds(1)));
  stop.Request();
  EXPECT_TRUE(stop.WaitFor(std::chrono::minutes(1))) << "a raised request ends a wait before it begins";
}

// Waits of a minute, ended from another thread: by a request, or by a
// signal handler's mark and the wake its owner sends after it.
TEST(StopRequestTest, ARequestFromAnotherThreadEndsAWait) {
  const struct {
    const char* name;
    void (*raise)(StopRequest&);
  } cases[] = {
      {"a request", [](StopRequest& stop) { stop.Request(); }},
      {"a signal's mark, then a wake",
       [](StopRequest& stop) {
         stop.RequestFromSignal();
         stop.Wake();
       }},
  };
  for (const auto& test : cases) {
    StopRequest stop;
    auto waited = std::async(std::launch::async, [&] { return stop.WaitFor(std::chrono::minutes(1)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // most likely waiting by now; either way it must end
    test.raise(stop);
    const bool ended = waited.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_TRUE(ended) << test.name << ": the wait went on after the request";
    EXPECT_TRUE(waited.get()) << test.name;
  }
}

}  // namespace
}  // namespace tkr::test
