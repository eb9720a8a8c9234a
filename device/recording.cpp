#include "device/recording.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "device/hex_text.h"
#include "device/recording_names.h"

namespace tkr {
namespace {

using Json = nlohmann::json;
using namespace recording_names;

std::optional<std::vector<std::uint8_t>> FromHex(const std::string& text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    unsigned value = 0;
    if (std::sscanf(text.substr(i, 2).c_str(), "%2x", &value) != 1 || !std::isxdigit(text[i]) ||
        !std::isxdigit(text[i + 1])) {
      return std::nullopt;
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
  }
  return bytes;
}

// The fields of one line, each checked for its kind; the first that is wrong
// ends the reading with a RecordingError naming line and field.
class LineFields {
 public:
  LineFields(const Json& line, std::size_t number) : line_(line), number_(number) {}

  [[noreturn]] void Fail(RecordingFault fault, std::string_view field, std::string value = {},
                         std::string expected = {}) const {
    throw RecordingError{number_, fault, std::string(field), std::move(value), std::move(expected)};
  }
  bool Has(const char* name) const { return line_.contains(name) && !line_.at(name).is_null(); }
  const Json& Field(const char* name) const {
    if (!Has(name)) Fail(RecordingFault::kMissing, name);
    return line_.at(name);
  }
  std::uint64_t Number(const char* name, std::uint64_t max = UINT32_MAX) const {
    const Json& value = Field(name);
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > max) Fail(RecordingFault::kNotNumber, name);
    return value.get<std::uint64_t>();
  }
  std::uint32_t Number32(const char* name) const { return static_cast<std::uint32_t>(Number(name)); }
  std::uint32_t Number32Or(const char* name, std::uint32_t otherwise) const {
    return Has(name) ? Number32(name) : otherwise;
  }
  std::string Text(const char* name) const {
    const Json& value = Field(name);
    if (!value.is_string()) Fail(RecordingFault::kNotText, name);
    return value.get<std::string>();
  }
  std::string TextOr(const char* name, std::string otherwise) const {
    return Has(name) ? Text(name) : otherwise;
  }
  std::vector<std::uint8_t> Bytes(const char* name) const {
    const auto bytes = FromHex(Text(name));
    if (!bytes) Fail(RecordingFault::kNotHex, name);
    return *bytes;
  }

 private:
  const Json& line_;
  std::size_t number_;
};

RecordingHeader ParseHeader(const LineFields& line) {
  if (!line.Has("format") || line.Field("format") != kRecordingFormat) line.Fail(RecordingFault::kNotRecording, "");
  const Json& schema = line.Field("schema");
  if (schema != kRecordingSchema) {
    line.Fail(RecordingFault::kWrongSchema, "schema", schema.dump(), std::to_string(kRecordingSchema));
  }
  RecordingHeader header;
  header.version = line.Text("version");
  header.kit = line.Text("kit");
  header.platform = line.Text("platform");
  if (line.Has("productId")) {
    const std::string text = line.Text("productId");
    const auto digits = text.rfind("0x", 0) == 0 ? text.substr(2) : text;
    const bool hex = digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (digits.empty() || digits.size() > 8 || !hex) {
      line.Fail(RecordingFault::kNotHexNumber, "productId", text);
    }
    header.productId = static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
  }
  header.serial = line.TextOr("serial", "");
  return header;
}

RecordedCall ParseCall(const LineFields& line) {
  RecordedCall call;
  call.index = static_cast<std::size_t>(line.Number("call", SIZE_MAX));
  const std::string function = line.Text("function");
  const auto* name = std::find_if(kCallNames.begin(), kCallNames.end(),
                                  [&](const auto& entry) { return entry.second == function; });
  if (name == kCallNames.end()) line.Fail(RecordingFault::kUnknownFunction, "function", function);
  call.function = name->first;
  call.handle = line.Number32Or("handle", 0);
  call.result = line.Number32("result");
  if (line.Has("micros")) {
    const Json& micros = line.Field("micros");
    if (!micros.is_number_integer()) line.Fail(RecordingFault::kNotNumber, "micros");
    call.micros = micros.get<std::int64_t>();
  }
  if (HasBytes(call.function)) {
    call.pipe = line.Number32("pipe");
    call.length = line.Number32("length");
    if (call.function == KitCall::kWrite) call.sent = line.Bytes("sent");
    if (call.function == KitCall::kRead) {
      call.received = line.Bytes("received");
      // A replay answers with these bytes and that count: they must agree.
      const std::size_t moved = std::min(call.result, call.length);
      if (call.received.size() != moved) {
        line.Fail(RecordingFault::kShortReceived, "received", std::to_string(call.received.size()),
                  std::to_string(call.result));
      }
    }
  }
  const std::string fault = line.TextOr("fault", "");
  const auto* kind = std::find_if(kFaultNames.begin(), kFaultNames.end(),
                                  [&](const auto& entry) { return entry.second == fault; });
  // A fault this version does not know is still a fault.
  call.fault = kind == kFaultNames.end() ? DongleFaultKind::kTransferFailed : kind->first;
  return call;
}

}  // namespace

std::variant<Recording, RecordingError> ParseRecording(std::istream& in) {
  Recording recording;
  std::string text;
  std::size_t number = 0;
  bool header = false;
  while (std::getline(in, text)) {
    ++number;
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    const Json line = Json::parse(text, nullptr, false);
    if (line.is_discarded() || !line.is_object()) return RecordingError{number, RecordingFault::kNotJson, {}, {}, {}};
    try {
      const LineFields fields(line, number);
      if (!header) {
        recording.header = ParseHeader(fields);
        header = true;
      } else {
        recording.calls.push_back(ParseCall(fields));
      }
    } catch (const RecordingError& error) {
      return error;
    }
  }
  if (!header) return RecordingError{};
  return recording;
}

std::string DescribeCall(const RecordedCall& call, bool withResult) {
  std::string text(KitCallName(call.function));
  if (call.function != KitCall::kOpen) text += " h" + std::to_string(call.handle);
  if (HasBytes(call.function)) {
    text += " pipe " + std::to_string(call.pipe) + " len " + std::to_string(call.length);
  }
  if (withResult) {
    char result[16];
    std::snprintf(result, sizeof result, call.function == KitCall::kProductId ? "0x%04X" : "%u", call.result);
    const bool handle = call.function == KitCall::kOpen && call.result != 0;
    if (call.function != KitCall::kClose) text += std::string(" -> ") + (handle ? "h" : "") + result;
  }
  std::vector<std::uint8_t> bytes = call.function == KitCall::kWrite ? call.sent : call.received;
  if (call.function == KitCall::kRead && !withResult) bytes.clear();
  while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
  if (HasBytes(call.function) && !bytes.empty()) text += ": " + HexBytes(bytes);
  return text;
}

}  // namespace tkr
