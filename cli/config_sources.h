// Configurations named on the command line: a .tkr file, "-" for standard
// input, or the word "device" for the switch. Standard input and the switch
// are read at most once, however often they are named.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "cli/tool.h"

namespace tkr::cli {

inline constexpr std::string_view kDeviceSource = "device";

class ConfigSources {
 public:
  // address: the switch to read for "device"; nullopt for the window's choice.
  // rules: how a file read leniently is taken.
  ConfigSources(Tool& tool, std::optional<std::uint8_t> address, const ReadingRules& rules)
      : tool_(tool), address_(address), rules_(rules) {}

  Result<ConfigBlock> Load(const std::string& name);
  // The address of the switch "device" was read from, once it was.
  std::optional<std::uint8_t> DeviceAddress() const { return deviceAddress_; }

 private:
  Result<ConfigBlock> ReadDevice();

  Tool& tool_;
  std::optional<std::uint8_t> address_;
  ReadingRules rules_;
  std::optional<std::uint8_t> deviceAddress_;
  std::map<std::string, Result<ConfigBlock>, std::less<>> once_;
};

}  // namespace tkr::cli
