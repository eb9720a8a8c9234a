#include "sim/fake_host.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <stdexcept>

namespace tkr::sim {
namespace fs = std::filesystem;

FakeHost::FakeHost() {
  std::string pattern = (fs::temp_directory_path() / "tkr-udev-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary rules folder");
  rules_ = pattern;
}

FakeHost::~FakeHost() {
  std::error_code ignored;
  fs::remove_all(rules_, ignored);
}

void FakeHost::InstallRule(const std::string& text) {
  std::ofstream(rules_ / std::string(kUdevRuleName)) << text;
  ruleInstalled_ = true;
}

void FakeHost::MakeNode(const std::string& node) {
  const std::optional<UdevRule> rule = ruleInstalled_ ? FindUdevRule({rules_}) : std::nullopt;
  if (!rule) {
    MakeNodeWithoutRule(node);
    return;
  }
  nodes_[node] = Node{{rule->group.empty() ? "root" : rule->group, 0660}, rule->uaccess};
}

void FakeHost::MakeNodeWithoutRule(const std::string& node) { nodes_[node] = Node{{"root", 0600}, false}; }

int FakeHost::OpenError(const std::string& node) const {
  const auto found = nodes_.find(node);
  if (found == nodes_.end()) return ENOENT;
  const Node& made = found->second;
  const bool inGroup = std::find(user_.groups.begin(), user_.groups.end(), made.facts.group) != user_.groups.end();
  const bool granted = (made.facts.mode & 0006) == 0006 || (inGroup && (made.facts.mode & 0060) == 0060) ||
                       (made.uaccess && user_.localSeat);
  return granted ? 0 : EACCES;
}

LinuxHost FakeHost::Host() const {
  LinuxHost host;
  host.udevRuleFolders = {rules_};
  host.statNode = [nodes = nodes_](const std::string& node) -> std::optional<NodeFacts> {
    const auto found = nodes.find(node);
    if (found == nodes.end()) return std::nullopt;
    return found->second.facts;
  };
  host.userName = user_.name;
  host.userGroups = user_.groups;
  host.localSeat = user_.localSeat;
  return host;
}

}  // namespace tkr::sim
