// A recording of the kit calls of one run, as JSON Lines: a header line
// (tool version, kit, platform, the dongle's product ID and serial number),
// then one line per call with its arguments, its result, the bytes in both
// directions and the time it took. The format is stable: fields are only
// ever added. It holds nothing but these facts and the configuration bytes.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "device/dongle_fault.h"

namespace tkr {

inline constexpr std::string_view kRecordingFormat = "tkr20-recording";
inline constexpr int kRecordingSchema = 1;

enum class KitCall { kOpen, kClose, kProductId, kWrite, kRead };

struct RecordingHeader {
  std::string version;                   // of the tool that recorded
  std::string kit;                       // iowkit, sim, linux, replay
  std::string platform;                  // windows or linux
  std::optional<std::uint32_t> productId;  // none when no dongle answered
  std::string serial;                    // empty where the kit cannot tell
};

struct RecordedCall {
  std::size_t index = 0;       // from 1, in the order of the run
  KitCall function = KitCall::kOpen;
  std::uint32_t handle = 0;    // handles are numbered 1, 2, ... as open gave them; 0 for none
  std::uint32_t pipe = 0;      // write and read
  std::uint32_t length = 0;    // write and read: the report size passed
  std::vector<std::uint8_t> sent;      // write: the bytes handed over
  std::vector<std::uint8_t> received;  // read: the bytes that came
  std::uint32_t result = 0;    // open: the handle number; product ID; bytes moved
  std::int64_t micros = 0;     // how long the call took
  DongleFaultKind fault = DongleFaultKind::kNone;  // the kit's reason a call failed, where it tells one
};

struct Recording {
  RecordingHeader header;
  std::vector<RecordedCall> calls;
};

std::string_view KitCallName(KitCall call);
std::string_view FaultName(DongleFaultKind kind);

std::string HeaderLine(const RecordingHeader& header);
std::string CallLine(const RecordedCall& call);

// The recording in a stream, or why it cannot be read (naming the line).
std::variant<Recording, std::string> ParseRecording(std::istream& in);

// A call for a person, without its timing, e.g.
// "write h1 pipe 1 len 64: 02 C2 40 F0" or "productId h1 -> 0x1503";
// trailing zero bytes are left out.
std::string DescribeCall(const RecordedCall& call, bool withResult);

}  // namespace tkr
