/*
 * Resolves a source name to a block and keeps the results of the two sources that are read once,
 * while ordinary files are loaded afresh on each call.
 */
#include "cli/config_sources.h"

#include "cli/config_source.h"

namespace tkr::cli {

// The names are compared exactly, so a file called "device" can be reached as "./device". Failures
// are kept too: naming a failed source again repeats its error without a second attempt.
Result<ConfigBlock> ConfigSources::Load(const std::string& name) {
  if (name != kDeviceSource && name != kStandardInput) return LoadConfigFile(name, tool_.context().in, rules_);
  if (const auto found = once_.find(name); found != once_.end()) return found->second;
  Result<ConfigBlock> block = name == kDeviceSource ? ReadDevice() : LoadConfigFile(name, tool_.context().in, rules_);
  once_.emplace(name, block);
  return block;
}

Result<ConfigBlock> ConfigSources::ReadDevice() {
  Result<Tool::Connection> connection = tool_.Connect(address_);
  if (auto* failure = std::get_if<Failure>(&connection)) return *failure;
  DeviceSession& session = *std::get<Tool::Connection>(connection).session;
  Result<ConfigBlock> block = session.ReadBlock();
  // Set only after a successful read, so DeviceAddress() stays empty when connecting or reading
  // failed.
  if (std::holds_alternative<ConfigBlock>(block)) deviceAddress_ = session.SwitchAddress();
  return block;
}

}  // namespace tkr::cli
