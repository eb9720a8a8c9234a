// The rest of a Linux system that decides whether a user may open the
// dongle's node, faked for tkr20 doctor's tests (Linux only): the udev rule
// in a temporary rules folder, the owner and mode the rule gave each node,
// and the user with their groups and seat. OpenError() says what open gives
// this user, for the fake node's set-up (FakeNodeSetup::openError).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/linux_host.h"

namespace tkr::sim {

// The rule the package installs.
inline constexpr const char* kPackagedRule =
    "SUBSYSTEM==\"usbmisc\", KERNEL==\"iowarrior[0-9]*\", ATTRS{idVendor}==\"07c0\", ATTRS{idProduct}==\"1503\", "
    "MODE=\"0660\", GROUP=\"plugdev\", TAG+=\"uaccess\"\n";

struct FakeUser {
  std::string name = "elektriker";
  std::vector<std::string> groups = {"elektriker", "plugdev"};
  bool localSeat = false;
  bool root = false;
};

class FakeHost {
 public:
  FakeHost();   // no rule installed; a user in plugdev, remote
  ~FakeHost();  // the rules folder is removed
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  // Installs the rule; from then on nodes made get what it sets.
  void InstallRule(const std::string& text = kPackagedRule);
  void SetUser(FakeUser user) { user_ = std::move(user); }
  // The groups this system has (by default root, plugdev and the user's).
  void SetSystemGroups(std::vector<std::string> groups) { systemGroups_ = std::move(groups); }
  // A node as udev made it: with the rule, its group, mode and the seat's
  // access; without, root's 0600.
  void MakeNode(const std::string& node);
  // A node the rule has not reached yet (made before the rule was installed).
  void MakeNodeWithoutRule(const std::string& node);
  // A node with the rule's group and mode whose seat access (the ACL of
  // uaccess) this session did not get: not the seat's active session.
  void MakeNodeWithoutSeatAccess(const std::string& node);

  // EACCES or 0: what open gives this user on `node`.
  int OpenError(const std::string& node) const;
  LinuxHost Host() const;

 private:
  struct Node {
    NodeFacts facts;
    bool uaccess = false;
  };
  bool GroupExists(const std::string& group) const;

  std::filesystem::path rules_;
  bool ruleInstalled_ = false;
  FakeUser user_;
  std::vector<std::string> systemGroups_ = {"root", "plugdev", "elektriker"};
  std::map<std::string, Node> nodes_;
};

}  // namespace tkr::sim
