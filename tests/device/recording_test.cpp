// The recording kit and the replay kit round the simulator: what a recording
// holds, that a replay answers a run as the recording did, where a run that
// differs is stopped, and which lines a recording may not have.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "device/i2c_transport.h"
#include "device/kit_recorder.h"
#include "device/kit_replay.h"
#include "device/wall_switch.h"
#include "sim/setup_text.h"
#include "sim/simulator.h"

namespace tkr::test {
namespace {

using ::testing::HasSubstr;

// A read-out as the window does it: open, I2C, find the switch, read, close.
ConfigBlock ReadOut(const KitFunctions& kit) {
  DongleHandle handle = kit.open();
  EXPECT_NE(nullptr, handle);
  EXPECT_EQ(kModeReportSize, EnableI2cMode(kit, handle));
  const std::uint8_t address = FindSwitch(kit, handle);
  ConfigBlock block{};
  EXPECT_EQ(kOk, ReadOutConfig(kit, handle, address, block));
  CloseDongle(kit, handle);
  return block;
}

// The lines of a recording, kept in `text`.
void WriteInto(RecordingSink& sink, std::string& text) {
  sink.write = [&text](std::string_view line) {
    text.append(line);
    return true;
  };
}

Recording Parse(const std::string& text) {
  std::istringstream in(text);
  auto parsed = ParseRecording(in);
  EXPECT_TRUE(std::holds_alternative<Recording>(parsed)) << std::get<RecordingError>(parsed).line;
  return std::holds_alternative<Recording>(parsed) ? std::get<Recording>(parsed) : Recording{};
}

class RecordingTest : public ::testing::Test {
 protected:
  // A read-out of the default switch recorded, as JSON Lines.
  std::string RecordReadOut(bool askProductId = true) {
    sim::Simulator simulator;
    std::string out;
    RecordingSink sink;
    WriteInto(sink, out);
    RecorderOptions options;
    options.header = {"9.9.9", "sim", "linux", std::nullopt, ""};
    options.serialOf = [](DongleHandle) { return std::string("0000C0DE"); };
    {
      KitRecorder recorder(simulator.Kit(), sink, options);
      if (askProductId) {
        recorded_ = ReadOut(recorder.Kit());
      } else {
        DongleHandle handle = recorder.Kit().open();
        recorder.Kit().close(handle);
      }
    }
    return out;
  }
  ConfigBlock recorded_{};
};

TEST_F(RecordingTest, TheHeaderComesFirstWithTheDonglesFactsThenEveryCall) {
  const std::string text = RecordReadOut();
  EXPECT_EQ(0u, text.find("{\"format\":\"tkr20-recording\",\"kit\":\"sim\",\"platform\":\"linux\",\"productId\":"
                          "\"0x1503\",\"schema\":1,\"serial\":\"0000C0DE\",\"version\":\"9.9.9\"}\n"
                          "{\"call\":1,\"function\":\"open\",\"micros\":"));
  const Recording recording = Parse(text);
  ASSERT_GT(recording.calls.size(), 4u);
  EXPECT_EQ(KitCall::kProductId, recording.calls[2].function);
  EXPECT_EQ(KitCall::kClose, recording.calls.back().function);
  for (std::size_t i = 0; i < recording.calls.size(); ++i) EXPECT_EQ(i + 1, recording.calls[i].index);
  const RecordedCall& mode = recording.calls[1];
  EXPECT_EQ("write h1 pipe 1 len 64: 01 01", DescribeCall(mode, false));
  EXPECT_EQ(64u, mode.sent.size()) << "the whole report, zeros included";
}

TEST_F(RecordingTest, WithoutAProductIdTheHeaderComesAtTheEnd) {
  const Recording recording = Parse(RecordReadOut(false));
  EXPECT_FALSE(recording.header.productId);
  EXPECT_EQ("", recording.header.serial);
  EXPECT_EQ(2u, recording.calls.size());
}

TEST_F(RecordingTest, AReplayAnswersTheSameRunAsTheRecordingDid) {
  KitReplay replay(Parse(RecordReadOut()));
  EXPECT_EQ(recorded_, ReadOut(replay.Kit()));
  EXPECT_EQ(std::nullopt, replay.Verdict());
}

TEST_F(RecordingTest, TheFirstCallThatDiffersStopsTheReplay) {
  const Recording recording = Parse(RecordReadOut());
  KitFunctions kit;
  struct Case {
    const char* name;
    std::function<void()> run;
    std::size_t index;
    const char* recorded;
    const char* actual;
  };
  const auto writeMode = [&](DongleHandle handle, char on) {
    char report[64] = {1, on};
    kit.write(handle, kSpecialModePipe, report, sizeof report);
  };
  const std::vector<Case> cases = {
      {"another function", [&] { kit.productId(kit.open()); }, 2, "write h1 pipe 1 len 64: 01 01", "productId h1"},
      {"other bytes", [&] { writeMode(kit.open(), 0); }, 2, "write h1 pipe 1 len 64: 01 01",
       "write h1 pipe 1 len 64: 01"},
      {"another handle", [&] { kit.open(); writeMode(ReplayHandle(2), 1); }, 2, "write h1 pipe 1 len 64: 01 01",
       "write h2 pipe 1 len 64: 01 01"},
      {"the run ends first", [&] { kit.open(); }, 2, "write h1 pipe 1 len 64 -> 64: 01 01", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    KitReplay replay(recording);
    kit = replay.Kit();
    test.run();
    const std::optional<ReplayMismatch> verdict = replay.Verdict();
    ASSERT_TRUE(verdict);
    EXPECT_EQ(test.index, verdict->index);
    EXPECT_EQ(test.recorded, verdict->recorded);
    EXPECT_EQ(test.actual, verdict->actual);
    EXPECT_EQ(nullptr, kit.open()) << "every call after the first that differs fails";
  }
}

TEST_F(RecordingTest, ARunPastTheEndOfTheRecordingDiffers) {
  KitReplay replay(Parse(RecordReadOut()));
  ReadOut(replay.Kit());
  EXPECT_EQ(nullptr, replay.Kit().open());
  ASSERT_TRUE(replay.Mismatch());
  EXPECT_EQ("", replay.Mismatch()->recorded);
  EXPECT_EQ("open", replay.Mismatch()->actual);
}

// Two recorders, each round its own simulated dongle, recording at once:
// each recording holds its own dongle's calls and replays its own block.
TEST(RecordingWrapped, TwoRecordersOnTwoDonglesKeepTheirCallsApart) {
  sim::Setup first;
  first.switches.push_back({0x40, sim::kDefaultSwitchType, sim::DefaultMemory()});
  sim::Setup second;
  DeviceBlock otherMemory{};
  otherMemory.fill(0x21);
  second.switches.push_back({0x80, sim::kDefaultSwitchType, otherMemory});
  sim::Simulator one(first);
  sim::Simulator two(second);
  std::string outOne;
  std::string outTwo;
  RecordingSink sinkOne;
  WriteInto(sinkOne, outOne);
  RecordingSink sinkTwo;
  WriteInto(sinkTwo, outTwo);
  RecorderOptions options;
  options.header = {"9.9.9", "sim", "linux", std::nullopt, ""};
  {
    KitRecorder recorderOne(one.Kit(), sinkOne, options);
    KitRecorder recorderTwo(two.Kit(), sinkTwo, options);
    const KitFunctions kitOne = recorderOne.Kit();
    const KitFunctions kitTwo = recorderTwo.Kit();
    EXPECT_EQ(ToKeySideOrder(sim::DefaultMemory()), ReadOut(kitOne));
    EXPECT_EQ(ToKeySideOrder(otherMemory), ReadOut(kitTwo));
  }
  const Recording recordingOne = Parse(outOne);
  const Recording recordingTwo = Parse(outTwo);
  EXPECT_EQ(one.Counts().KitCalls(), static_cast<int>(recordingOne.calls.size()));
  EXPECT_EQ(two.Counts().KitCalls(), static_cast<int>(recordingTwo.calls.size()));

  KitReplay replayOne(recordingOne);
  KitReplay replayTwo(recordingTwo);
  EXPECT_EQ(ToKeySideOrder(otherMemory), ReadOut(replayTwo.Kit()));
  EXPECT_EQ(ToKeySideOrder(sim::DefaultMemory()), ReadOut(replayOne.Kit()));
  EXPECT_FALSE(replayOne.Verdict());
  EXPECT_FALSE(replayTwo.Verdict());
}

// A recording made by the console tool's read-out looks along the rest of
// the bus for a second switch (and, here, reads one more type); the window's
// read-out stops at the first switch.
class ReplayPassingTest : public ::testing::Test {
 protected:
  std::string Record(const std::function<void(const KitFunctions&, DongleHandle, std::uint8_t)>& extra) {
    sim::Setup setup;
    std::string error;
    EXPECT_TRUE(sim::ApplySetupText("switch 0x40; switch 0x80 type 7", setup, error)) << error;
    sim::Simulator simulator(std::move(setup));
    std::string out;
    RecordingSink sink;
    WriteInto(sink, out);
    RecorderOptions options;
    options.header = {"9.9.9", "sim", "linux", std::nullopt, ""};
    KitRecorder recorder(simulator.Kit(), sink, options);
    const KitFunctions& kit = recorder.Kit();
    DongleHandle handle = kit.open();
    EnableI2cMode(kit, handle);
    const std::uint8_t address = FindSwitch(kit, handle);
    EXPECT_EQ(kSwitchTypeTkr20, ReadSwitchType(kit, handle, address));
    extra(kit, handle, address);
    ConfigBlock block{};
    EXPECT_EQ(kOk, ReadOutConfig(kit, handle, address, block));
    CloseDongle(kit, handle);
    return out;
  }
  // The window's read-out: find, type, block, close.
  static std::optional<ReplayMismatch> WindowReplay(const std::string& recording, ReplayPassing passing) {
    KitReplay replay(Parse(recording), passing);
    const KitFunctions& kit = replay.Kit();
    DongleHandle handle = kit.open();
    EnableI2cMode(kit, handle);
    const std::uint8_t address = FindSwitch(kit, handle);
    ReadSwitchType(kit, handle, address);
    ConfigBlock block{};
    ReadOutConfig(kit, handle, address, block);
    EXPECT_TRUE(replay.Mismatch() || block == ToKeySideOrder(sim::DefaultMemory()));
    CloseDongle(kit, handle);
    return replay.Verdict();
  }
};

TEST_F(ReplayPassingTest, TheWindowPassesOverTheProbesItDoesNotMakeButNeverOverASelectOrRead) {
  const auto probeTheRest = [](const KitFunctions& kit, DongleHandle handle, std::uint8_t address) {
    for (int probed = address + 2; probed <= 0xFE; probed += 2) {
      ProbeSwitchAddress(kit, handle, static_cast<std::uint8_t>(probed));
    }
  };
  const auto typeTheOther = [](const KitFunctions& kit, DongleHandle handle, std::uint8_t) {
    ProbeSwitchAddress(kit, handle, 0x80);
    ReadSwitchType(kit, handle, 0x80);
  };
  const std::string probed = Record(probeTheRest);
  const std::string typed = Record(typeTheOther);
  EXPECT_EQ(std::nullopt, WindowReplay(probed, ReplayPassing::kOverProbes));
  // Each call as recorded, where nothing may be passed over.
  const std::optional<ReplayMismatch> strict = WindowReplay(probed, ReplayPassing::kNothing);
  ASSERT_TRUE(strict);
  EXPECT_EQ("write h1 pipe 1 len 64: 03 02 42", strict->recorded);
  // The other device's type read is a select and a read: the replay stops there.
  const std::optional<ReplayMismatch> passing = WindowReplay(typed, ReplayPassing::kOverProbes);
  ASSERT_TRUE(passing);
  EXPECT_EQ("write h1 pipe 1 len 64: 02 C2 80 F0", passing->recorded);
  EXPECT_EQ("write h1 pipe 1 len 64: 02 C2 40 08", passing->actual);
}

TEST(RecordingParse, ARecordingThatCannotBeReadSaysWhichLineAndField) {
  const std::string header =
      "{\"format\":\"tkr20-recording\",\"kit\":\"sim\",\"platform\":\"linux\",\"productId\":null,\"schema\":1,"
      "\"serial\":null,\"version\":\"1.0.0\"}\n";
  const std::string read = "{\"call\":1,\"function\":\"read\",\"handle\":1,\"length\":64,\"pipe\":1,";
  struct Case {
    std::string text;
    std::size_t line;
    RecordingFault fault;
    const char* field;
    const char* value;
  };
  const std::vector<Case> cases = {
      {"", 0, RecordingFault::kEmpty, "", ""},
      {"{\"format\":\"other\"}\n", 1, RecordingFault::kNotRecording, "", ""},
      {"{\"format\":\"tkr20-recording\",\"kit\":\"sim\",\"platform\":\"linux\",\"version\":\"1.0.0\"}\n", 1,
       RecordingFault::kMissing, "schema", ""},
      {"{\"format\":\"tkr20-recording\",\"kit\":\"sim\",\"platform\":\"linux\",\"schema\":2,\"version\":\"1.0.0\"}\n",
       1, RecordingFault::kWrongSchema, "schema", "2"},
      {"{\"format\":\"tkr20-recording\",\"kit\":7,\"platform\":\"linux\",\"schema\":1,\"version\":\"1.0.0\"}\n", 1,
       RecordingFault::kNotText, "kit", ""},
      {"{\"format\":\"tkr20-recording\",\"kit\":\"sim\",\"platform\":\"linux\",\"productId\":\"0xZZ\",\"schema\":1,"
       "\"version\":\"1.0.0\"}\n",
       1, RecordingFault::kNotHexNumber, "productId", "0xZZ"},
      {header + "{\"call\":1,\"function\":\"reset\",\"result\":0}\n", 2, RecordingFault::kUnknownFunction, "function",
       "reset"},
      {header + "\n{\"call\":1,\"function\":\"write\",\"handle\":1,\"pipe\":1,\"length\":2,\"result\":2,"
                "\"sent\":\"0G\"}\n",
       3, RecordingFault::kNotHex, "sent", ""},
      {header + "{\"call\":1,\"function\":\"read\",\"handle\":1,\"result\":0}\n", 2, RecordingFault::kMissing, "pipe",
       ""},
      {header + "{\"call\":-1,\"function\":\"open\",\"result\":1}\n", 2, RecordingFault::kNotNumber, "call", ""},
      {header + "{\"call\":1,\"function\":\"open\",\"result\":\"1\"}\n", 2, RecordingFault::kNotNumber, "result", ""},
      {header + read + "\"received\":\"0302\",\"result\":64}\n", 2, RecordingFault::kShortReceived, "received", "2"},
      {header + "not json\n", 2, RecordingFault::kNotJson, "", ""},
      {header + "[1,2]\n", 2, RecordingFault::kNotJson, "", ""},
  };
  for (const Case& test : cases) {
    std::istringstream in(test.text);
    const auto parsed = ParseRecording(in);
    ASSERT_TRUE(std::holds_alternative<RecordingError>(parsed)) << test.text;
    const RecordingError& error = std::get<RecordingError>(parsed);
    EXPECT_EQ(test.line, error.line) << test.text;
    EXPECT_EQ(test.fault, error.fault) << test.text;
    EXPECT_EQ(test.field, error.field) << test.text;
    EXPECT_EQ(test.value, error.value) << test.text;
  }
}

TEST(RecordingParse, AReadThatMovedFewerBytesThanItsReportHoldsWhatItMoved) {
  const Recording recording = Parse(
      "{\"format\":\"tkr20-recording\",\"kit\":\"sim\",\"platform\":\"linux\",\"schema\":1,\"version\":\"1.0.0\"}\n"
      "{\"call\":1,\"function\":\"read\",\"handle\":1,\"length\":64,\"pipe\":1,\"received\":\"0302\",\"result\":2}\n");
  ASSERT_EQ(1u, recording.calls.size());
  EXPECT_EQ((std::vector<std::uint8_t>{0x03, 0x02}), recording.calls[0].received);
}

TEST(RecordingParse, FieldsAddedLaterAndFaultsItDoesNotKnowAreTaken) {
  const Recording recording = Parse(
      "{\"format\":\"tkr20-recording\",\"kit\":\"linux\",\"platform\":\"linux\",\"productId\":\"0x1503\",\"schema\":1,"
      "\"serial\":\"0000A1B2\",\"version\":\"2.0.0\",\"later\":true}\n"
      "{\"call\":1,\"fault\":\"unplugged\",\"function\":\"open\",\"result\":0,\"later\":1}\n"
      "{\"call\":2,\"fault\":\"something-new\",\"function\":\"open\",\"result\":0}\n");
  EXPECT_EQ(0x1503u, recording.header.productId.value_or(0));
  EXPECT_EQ("0000A1B2", recording.header.serial);
  ASSERT_EQ(2u, recording.calls.size());
  EXPECT_EQ(DongleFaultKind::kUnplugged, recording.calls[0].fault);
  EXPECT_EQ(DongleFaultKind::kTransferFailed, recording.calls[1].fault);
}

}  // namespace
}  // namespace tkr::test
