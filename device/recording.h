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
// A recording is read whole; a station's day of probes stays well below this.
inline constexpr std::size_t kMaxRecordingBytes = 64u << 20;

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

// What makes a recording unreadable, as data: the caller words it in the
// user's language.
enum class RecordingFault {
  kEmpty,            // no header line
  kNotJson,          // a line that is no JSON object
  kNotRecording,     // the header's format is not kRecordingFormat
  kMissing,          // a field the line needs is not there
  kNotNumber,        // not a whole number, or out of its range
  kNotText,          // not a string
  kNotHex,           // bytes that are no run of hex digit pairs
  kNotHexNumber,     // productId: no hex number
  kUnknownFunction,  // value: the function named
  kWrongSchema,      // value: the schema found; expected: the one this version reads
  kShortReceived,    // value: the bytes held; expected: the result recorded
};

struct RecordingError {
  std::size_t line = 0;  // from 1; 0 for the whole file
  RecordingFault fault = RecordingFault::kEmpty;
  std::string field;     // the field at fault; empty for the whole line
  std::string value;
  std::string expected;
};

// The recording in a stream, or what is wrong with it (naming line and field).
// A header of another schema, or of none, is refused: its fields may mean
// something else. A read's `received` must hold the bytes its `result` says.
std::variant<Recording, RecordingError> ParseRecording(std::istream& in);

// A call for a person, without its timing, e.g.
// "write h1 pipe 1 len 64: 02 C2 40 F0" or "productId h1 -> 0x1503";
// trailing zero bytes are left out.
std::string DescribeCall(const RecordedCall& call, bool withResult);

}  // namespace tkr
