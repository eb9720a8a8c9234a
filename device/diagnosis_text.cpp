/*
 * Renders a diagnosis as tab-separated text, looking its words up through the given Wording. The
 * whole text is built from the lines found below each check, those from device rows and a row from
 * its cells, so a front end that wants just one level gets the same words.
 */
#include "device/diagnosis_text.h"

#include "device/diagnosis_link.h"
#include "device/hex_text.h"
#include "i18n/string_ids.h"

namespace tkr {

unsigned StatusText(CheckStatus status) {
  // Indexed by the enum's value: the order here must follow CheckStatus, and a status added there
  // needs an entry, or the read runs past the array.
  constexpr unsigned kWords[] = {kStrDoctorOk, kStrDoctorWarning, kStrDoctorFailure};
  return kWords[static_cast<int>(status)];
}

std::array<std::string, 3> BusDeviceCells(const BusDevice& device, const Wording& wording) {
  const std::string unknown(wording.text(kStrCliWordTypeUnknown));
  // The type test comes second, so a device without a type that IsTkr20 turns down shows the
  // unknown word in both the type and the kind cell.
  const std::string kind =
      IsTkr20(device) ? std::string("TKR20") : device.type ? std::string(wording.text(kStrCliWordOtherDevice)) : unknown;
  return {HexNumber(device.address, 2), device.type ? std::to_string(*device.type) : unknown, kind};
}

std::string BusDeviceRow(const BusDevice& device, const Wording& wording) {
  const std::array<std::string, 3> cells = BusDeviceCells(device, wording);
  return cells[0] + '\t' + cells[1] + '\t' + cells[2];
}

std::vector<std::string> FoundLines(const Check& check, const Wording& wording, const CheckDetails& details) {
  std::vector<std::string> lines;
  for (const BusDevice& device : check.devices.value_or(std::vector<BusDevice>())) {
    lines.push_back(BusDeviceRow(device, wording));
  }
  // Calling an empty std::function throws, so a front end without details of its own may pass
  // none.
  if (details) {
    for (std::string& line : details(check)) lines.push_back(std::move(line));
  }
  return lines;
}

std::string DiagnosisText(const Diagnosis& diagnosis, const Wording& wording, const CheckDetails& details) {
  std::string text;
  for (const Check& check : diagnosis.Checks()) {
    text += std::string(wording.text(StatusText(check.status))) + '\t' + Word(check.line, wording) + '\n';
    for (const std::string& line : FoundLines(check, wording, details)) text += '\t' + line + '\n';
  }
  return text;
}

}  // namespace tkr
