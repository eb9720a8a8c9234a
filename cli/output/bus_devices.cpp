#include "cli/output/bus_devices.h"

#include "cli/arguments.h"
#include "cli/output/cli_texts.h"
#include "cli/problem_failure.h"
#include "device/diagnosis_link.h"
#include "device/diagnosis_text.h"

namespace tkr::cli {

std::string BusDeviceHeading(UiLanguage language) {
  const CliTexts& texts = TextsOf(language);
  return std::string(texts.address) + '\t' + std::string(texts.type) + '\t' + std::string(texts.device);
}

std::string BusDeviceRow(const BusDevice& device, UiLanguage language) {
  return tkr::BusDeviceRow(device, WordingOf(language));
}

nlohmann::json BusDevicesJson(const std::vector<BusDevice>& devices) {
  nlohmann::json list = nlohmann::json::array();
  for (const BusDevice& device : devices) {
    list.push_back({{"address", FormatAddress(device.address)},
                    {"type", device.type ? nlohmann::json(*device.type) : nlohmann::json(nullptr)},
                    {"tkr20", IsTkr20(device)}});
  }
  return list;
}

}  // namespace tkr::cli
