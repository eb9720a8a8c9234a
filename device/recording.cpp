#include "device/recording.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace tkr {
namespace {

using Json = nlohmann::json;

constexpr std::array<std::pair<KitCall, std::string_view>, 5> kCallNames = {{
    {KitCall::kOpen, "open"},
    {KitCall::kClose, "close"},
    {KitCall::kProductId, "productId"},
    {KitCall::kWrite, "write"},
    {KitCall::kRead, "read"},
}};

constexpr std::array<std::pair<DongleFaultKind, std::string_view>, 12> kFaultNames = {{
    {DongleFaultKind::kNone, ""},
    {DongleFaultKind::kNoDongle, "no-dongle"},
    {DongleFaultKind::kNoDriver, "no-driver"},
    {DongleFaultKind::kNoPermission, "no-permission"},
    {DongleFaultKind::kBusy, "busy"},
    {DongleFaultKind::kSeveralDongles, "several-dongles"},
    {DongleFaultKind::kNoSuchDongle, "no-such-dongle"},
    {DongleFaultKind::kWrongInterface, "wrong-interface"},
    {DongleFaultKind::kOpenFailed, "open-failed"},
    {DongleFaultKind::kTimeout, "timeout"},
    {DongleFaultKind::kUnplugged, "unplugged"},
    {DongleFaultKind::kTransferFailed, "transfer-failed"},
}};

std::string Hex(const std::vector<std::uint8_t>& bytes, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", bytes[i]);
    if (i != 0) text += separator;
    text += digits;
  }
  return text;
}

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

bool HasBytes(KitCall call) { return call == KitCall::kWrite || call == KitCall::kRead; }

RecordingHeader ParseHeader(const Json& line) {
  if (line.value("format", "") != kRecordingFormat) throw std::runtime_error("it is no tkr20 recording");
  RecordingHeader header;
  header.version = line.at("version").get<std::string>();
  header.kit = line.at("kit").get<std::string>();
  header.platform = line.at("platform").get<std::string>();
  if (line.contains("productId") && !line.at("productId").is_null()) {
    header.productId = static_cast<std::uint32_t>(std::stoul(line.at("productId").get<std::string>(), nullptr, 16));
  }
  if (line.contains("serial") && !line.at("serial").is_null()) header.serial = line.at("serial").get<std::string>();
  return header;
}

RecordedCall ParseCall(const Json& line) {
  RecordedCall call;
  call.index = line.at("call").get<std::size_t>();
  const std::string function = line.at("function").get<std::string>();
  const auto* name = std::find_if(kCallNames.begin(), kCallNames.end(),
                                  [&](const auto& entry) { return entry.second == function; });
  if (name == kCallNames.end()) throw std::runtime_error("unknown function '" + function + "'");
  call.function = name->first;
  call.handle = line.value("handle", 0u);
  call.result = line.at("result").get<std::uint32_t>();
  call.micros = line.value("micros", std::int64_t{0});
  if (HasBytes(call.function)) {
    call.pipe = line.at("pipe").get<std::uint32_t>();
    call.length = line.at("length").get<std::uint32_t>();
    const char* field = call.function == KitCall::kWrite ? "sent" : "received";
    const auto bytes = FromHex(line.at(field).get<std::string>());
    if (!bytes) throw std::runtime_error(std::string("'") + field + "' is no run of hex digit pairs");
    (call.function == KitCall::kWrite ? call.sent : call.received) = *bytes;
  }
  const std::string fault = line.value("fault", "");
  const auto* kind = std::find_if(kFaultNames.begin(), kFaultNames.end(),
                                  [&](const auto& entry) { return entry.second == fault; });
  // A fault this version does not know is still a fault.
  call.fault = kind == kFaultNames.end() ? DongleFaultKind::kTransferFailed : kind->first;
  return call;
}

}  // namespace

std::string_view KitCallName(KitCall call) {
  for (const auto& [value, name] : kCallNames) {
    if (value == call) return name;
  }
  return "?";
}

std::string_view FaultName(DongleFaultKind kind) {
  for (const auto& [value, name] : kFaultNames) {
    if (value == kind) return name;
  }
  return "";
}

std::string HeaderLine(const RecordingHeader& header) {
  char productId[8];
  if (header.productId) std::snprintf(productId, sizeof productId, "0x%04X", *header.productId);
  const Json line = {{"schema", kRecordingSchema},
                     {"format", kRecordingFormat},
                     {"version", header.version},
                     {"kit", header.kit},
                     {"platform", header.platform},
                     {"productId", header.productId ? Json(productId) : Json(nullptr)},
                     {"serial", header.serial.empty() ? Json(nullptr) : Json(header.serial)}};
  return line.dump();
}

std::string CallLine(const RecordedCall& call) {
  Json line = {{"call", call.index},
               {"function", KitCallName(call.function)},
               {"result", call.result},
               {"micros", call.micros}};
  if (call.function != KitCall::kOpen) line["handle"] = call.handle;
  if (HasBytes(call.function)) {
    line["pipe"] = call.pipe;
    line["length"] = call.length;
    if (call.function == KitCall::kWrite) line["sent"] = Hex(call.sent, "");
    if (call.function == KitCall::kRead) line["received"] = Hex(call.received, "");
  }
  if (call.fault != DongleFaultKind::kNone) line["fault"] = FaultName(call.fault);
  return line.dump();
}

std::variant<Recording, std::string> ParseRecording(std::istream& in) {
  Recording recording;
  std::string text;
  std::size_t number = 0;
  bool header = false;
  while (std::getline(in, text)) {
    ++number;
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      const Json line = Json::parse(text);
      if (!header) {
        recording.header = ParseHeader(line);
        header = true;
      } else {
        recording.calls.push_back(ParseCall(line));
      }
    } catch (const std::exception& error) {
      return "line " + std::to_string(number) + ": " + error.what();
    }
  }
  if (!header) return std::string("it is empty; a recording starts with its header line");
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
  if (HasBytes(call.function) && !bytes.empty()) text += ": " + Hex(bytes, " ");
  return text;
}

}  // namespace tkr
