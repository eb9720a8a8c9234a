/*
 * Models the permission check behind opening a device node. MakeNode reads the installed rule
 * through FindUdevRule and records group, mode and seat access for the node; OpenError weighs that
 * record against the current user. A node keeps what it got when made, so install the rule and set
 * the system groups first, whereas SetUser also affects existing nodes.
 */
#include "sim/fake_host.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <stdexcept>

namespace tkr::sim {
namespace fs = std::filesystem;
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

FakeHost::FakeHost() {
  std::string pattern = (fs::temp_directory_path() / "tkr-udev-XXXXXX").string();
  // mkdtemp writes the final name over the X characters, so `pattern` must be a mutable string.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary rules folder");
  rules_ = pattern;
}

FakeHost::~FakeHost() {
  std::error_code ignored;
  // The error_code overload reports a failed removal instead of throwing out of the destructor.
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
  nodes_[node] = Node{NodeFactsUnder(*rule, GroupExists(rule->group)), rule->uaccess};
}

void FakeHost::MakeNodeWithoutSeatAccess(const std::string& node) {
  MakeNode(node);
  nodes_[node].uaccess = false;
}

bool FakeHost::GroupExists(const std::string& group) const { return Contains(systemGroups_, group); }

void FakeHost::MakeNodeWithoutRule(const std::string& node) { nodes_[node] = Node{{"root", 0600}, false}; }

int FakeHost::OpenError(const std::string& node) const {
  const auto found = nodes_.find(node);
  if (found == nodes_.end()) return ENOENT;
  const Node& made = found->second;
  const bool inGroup = Contains(user_.groups, made.facts.group);
  // One grant is enough, but it must give both read and write: mode 0640 does not let a group
  // member in.
  const bool granted = user_.root || (made.facts.mode & 0006) == 0006 ||
                       (inGroup && (made.facts.mode & 0060) == 0060) || (made.uaccess && user_.localSeat);
  return granted ? 0 : EACCES;
}

LinuxHost FakeHost::Host() const {
  LinuxHost host;
  host.udevRuleFolders = {rules_};
  // The lambdas capture copies, so the LinuxHost is a snapshot that later changes to this object
  // do not reach.
  host.statNode = [nodes = nodes_](const std::string& node) -> std::optional<NodeFacts> {
    const auto found = nodes.find(node);
    if (found == nodes.end()) return std::nullopt;
    return found->second.facts;
  };
  host.groupExists = [groups = systemGroups_](const std::string& group) { return Contains(groups, group); };
  host.userName = user_.name;
  host.userGroups = user_.groups;
  host.localSeat = user_.localSeat;
  host.root = user_.root;
  return host;
}

}  // namespace tkr::sim
