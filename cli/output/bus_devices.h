// The devices of the bus as tkr20 scan lists them, for scan and doctor alike:
// address, type, and what the device is.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/diagnosis.h"
#include "i18n/text_table.h"

namespace tkr::cli {

// "address\ttype\tdevice", in `language`.
std::string BusDeviceHeading(UiLanguage language);
// "0x40\t13\tTKR20".
std::string BusDeviceRow(const BusDevice& device, UiLanguage language);
// [{"address": "0x40", "type": 13, "tkr20": true}, ...]
nlohmann::json BusDevicesJson(const std::vector<BusDevice>& devices);

}  // namespace tkr::cli
