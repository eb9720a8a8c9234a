// The lines of a recording as the recorder writes them: one JSON object per
// line, its fields in the order of their names (as recordings have always
// had them). Written by hand and apart from the reading, so a program that
// only records links no JSON library.
#include <cstdint>
#include <string>

#include "device/hex_text.h"
#include "device/recording.h"
#include "device/recording_names.h"

namespace tkr {
namespace {

using namespace recording_names;

constexpr char kLowerDigits[] = "0123456789abcdef";
constexpr char kUpperDigits[] = "0123456789ABCDEF";

// `value` as `width` hex digits at least (no printf: a program that only
// records links no formatting engine for it).
std::string HexDigits(std::uint32_t value, int width, const char* digits) {
  std::string text;
  for (; value != 0 || width > 0; value >>= 4, --width) text.insert(text.begin(), digits[value & 0xF]);
  return text;
}

// One object on one line; the caller adds the fields in the order of their names.
class JsonLine {
 public:
  JsonLine& Number(std::string_view name, std::int64_t value) { return Raw(name, std::to_string(value)); }
  JsonLine& Text(std::string_view name, std::string_view value) {
    std::string quoted = "\"";
    for (const char c : value) Escape(c, quoted);
    return Raw(name, quoted + '"');
  }
  JsonLine& TextOrNull(std::string_view name, std::string_view value, bool present) {
    return present ? Text(name, value) : Raw(name, "null");
  }
  std::string Close() const { return text_ + '}'; }

 private:
  JsonLine& Raw(std::string_view name, const std::string& value) {
    text_ += text_.size() == 1 ? "\"" : ",\"";
    text_.append(name);
    text_ += "\":" + value;
    return *this;
  }
  // JSON's escapes; bytes from 0x80 up are UTF-8 and pass as they are.
  static void Escape(char c, std::string& out) {
    switch (c) {
      case '"': out += "\\\""; return;
      case '\\': out += "\\\\"; return;
      case '\b': out += "\\b"; return;
      case '\f': out += "\\f"; return;
      case '\n': out += "\\n"; return;
      case '\r': out += "\\r"; return;
      case '\t': out += "\\t"; return;
      default: break;
    }
    if (static_cast<unsigned char>(c) >= 0x20) {
      out += c;
      return;
    }
    out += "\\u00";
    out += HexDigits(static_cast<unsigned char>(c), 2, kLowerDigits);
  }

  std::string text_ = "{";
};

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
  const std::string productId = header.productId ? "0x" + HexDigits(*header.productId, 4, kUpperDigits) : "";
  return JsonLine()
      .Text("format", kRecordingFormat)
      .Text("kit", header.kit)
      .Text("platform", header.platform)
      .TextOrNull("productId", productId, header.productId.has_value())
      .Number("schema", kRecordingSchema)
      .TextOrNull("serial", header.serial, !header.serial.empty())
      .Text("version", header.version)
      .Close();
}

std::string CallLine(const RecordedCall& call) {
  JsonLine line;
  line.Number("call", static_cast<std::int64_t>(call.index));
  if (call.fault != DongleFaultKind::kNone) line.Text("fault", FaultName(call.fault));
  line.Text("function", KitCallName(call.function));
  if (call.function != KitCall::kOpen) line.Number("handle", call.handle);
  if (HasBytes(call.function)) line.Number("length", call.length);
  line.Number("micros", call.micros);
  if (HasBytes(call.function)) line.Number("pipe", call.pipe);
  if (call.function == KitCall::kRead) line.Text("received", HexRun(call.received));
  line.Number("result", call.result);
  if (call.function == KitCall::kWrite) line.Text("sent", HexRun(call.sent));
  return line.Close();
}

}  // namespace tkr
