// One run's recording over several connections: the header comes once, the
// calls count on across them, and the header names the kit as a replay of it
// would need it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "device/i2c_transport.h"
#include "device/run_recording.h"
#include "device/wall_switch.h"
#include "sim/simulator.h"

namespace tkr::test {
namespace {

// Keeps what a recording writes in memory, so a test can parse it or count in it. The callback
// holds this, so moving a StreamRecording would leave the recording writing to the old object's
// text; keep it where it was built.
struct StreamRecording {
  StreamRecording()
      : recording(std::make_unique<RunRecording>([this](std::string_view line) {
          // Appended as it comes, with no newline added: the line count in the first test relies
          // on the recording ending its own lines.
          text.append(line);
          return true;
        })) {}
  Recording Parsed() const {
    std::istringstream in(text);
    auto parsed = ParseRecording(in);
    EXPECT_TRUE(std::holds_alternative<Recording>(parsed)) << text;
    // EXPECT lets the test go on, so text that did not parse yields an empty Recording here
    // instead of std::get throwing.
    return std::holds_alternative<Recording>(parsed) ? std::get<Recording>(parsed) : Recording{};
  }
  std::string text;
  std::unique_ptr<RunRecording> recording;
};

std::size_t CountOf(const std::string& text, const std::string& word) {
  std::size_t count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

void Connect(const KitFunctions& kit) {
  DongleHandle handle = kit.open();
  // ASSERT returns from Connect only; the calling test carries on with its own checks.
  ASSERT_NE(nullptr, handle);
  // The result is dropped on purpose: the call is made so that the product id is in the recording,
  // where the header test looks for it.
  kit.productId(handle);
  EXPECT_EQ(kModeReportSize, EnableI2cMode(kit, handle));
  CloseDongle(kit, handle);
}

TEST(RunRecording, ConnectionsInARowShareOneHeaderAndCountOn) {
  sim::Simulator simulator(sim::Setup{});
  StreamRecording run;
  for (int connection = 0; connection < 2; ++connection) {
    // Each turn gets a new recorder from the same RunRecording, so the call count and the header
    // state must live in the RunRecording to span both connections.
    const std::shared_ptr<KitRecorder> recorder = run.recording->Record(simulator.Kit(), "sim");
    Connect(recorder->Kit());
  }
  const Recording recording = run.Parsed();
  const std::string& text = run.text;
  // One line for the header plus one for each call.
  EXPECT_EQ(recording.calls.size() + 1, static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
  EXPECT_EQ(1u, CountOf(text, "tkr20-recording"));
  EXPECT_EQ(static_cast<std::size_t>(simulator.Counts().KitCalls()), recording.calls.size());
  for (std::size_t i = 0; i < recording.calls.size(); ++i) EXPECT_EQ(i + 1, recording.calls[i].index);
  EXPECT_FALSE(run.recording->Failed());
}

TEST(RunRecording, TheHeaderNamesTheKitAndThePlatform) {
  struct Case {
    const char* kitName;
    const char* headerKit;
  };
  const Case cases[] = {{"sim", "sim"}, {"iowkit", "iowkit"}, {"replay:/scratch/a run.jsonl", "replay"}};
  for (const Case& c : cases) {
    sim::Simulator simulator(sim::Setup{});
    StreamRecording run;
    // The temporary shared pointer lives to the end of this statement, so the recorder outlasts
    // the whole of Connect.
    Connect(run.recording->Record(simulator.Kit(), c.kitName)->Kit());
    const RecordingHeader header = run.Parsed().header;
    EXPECT_EQ(c.headerKit, header.kit) << c.kitName;
    EXPECT_EQ("linux", header.platform) << c.kitName;
    EXPECT_FALSE(header.version.empty()) << c.kitName;
    EXPECT_EQ(std::optional<std::uint32_t>(kProductIoWarrior56), header.productId) << c.kitName;
  }
}

}  // namespace
}  // namespace tkr::test
