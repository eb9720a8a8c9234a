// What tkr20 doctor asks a Linux system about the dongle's access, beyond the
// driver's node itself (Linux only): the iowarrior driver in sysfs, the USB
// devices there, the node's owner and mode, the udev rule, the user's groups
// and seat. Every path and fact can be replaced, so tests never look at the
// real /sys, /dev or /etc.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tkr {

inline constexpr std::string_view kUdevRuleName = "60-tkr20.rules";

struct NodeFacts {
  std::string group;  // the owning group's name (its number when it has none)
  unsigned mode = 0;  // permission bits
};

struct LinuxHost {
  std::vector<std::filesystem::path> udevRuleFolders;  // searched in order
  std::function<std::optional<NodeFacts>(const std::string& node)> statNode;  // nullopt: no such node
  std::function<bool(const std::string& group)> groupExists;  // null: every group exists
  std::string userName;
  std::vector<std::string> userGroups;
  bool localSeat = false;  // a session at the machine's own desk, where udev's uaccess applies
  bool root = false;       // root opens any node, whatever the rule gives users
};

LinuxHost RealLinuxHost();

// The host tkr20 doctor looks at: the real one, or while a test holds a
// ScopedLinuxHost, the test's.
const LinuxHost& DefaultLinuxHost();
class ScopedLinuxHost {
 public:
  explicit ScopedLinuxHost(LinuxHost host);
  ~ScopedLinuxHost();
  ScopedLinuxHost(const ScopedLinuxHost&) = delete;
  ScopedLinuxHost& operator=(const ScopedLinuxHost&) = delete;

 private:
  LinuxHost host_;
  const LinuxHost* previous_;
};

enum class DriverState { kMissing, kModule, kBuiltIn };

// The iowarrior driver is registered with USB when sysfs lists it under
// bus/usb/drivers; a loadable module also has module/iowarrior/initstate.
DriverState DriverStateOf(const std::filesystem::path& sysfsRoot);

// An IO-Warrior56 on USB as sysfs shows it, with or without a node.
struct UsbDongle {
  std::string usbPath;   // e.g. 1-1.4
  std::string serial;    // empty when sysfs has none
  std::string revision;  // bcdDevice, e.g. "1.0.3.0" shown as "1030"
};
std::vector<UsbDongle> UsbDongles(const std::filesystem::path& sysfsRoot);

// The usbmisc node the driver made for one interface ("00", "01") of the USB
// device at usbPath, e.g. "iowarrior0"; empty when it made none.
std::string InterfaceNodeName(const std::filesystem::path& sysfsRoot, const std::string& usbPath,
                              std::string_view interface);

// The package's udev rule as found in the first folder that has it.
struct UdevRule {
  std::filesystem::path path;
  std::string group;   // GROUP="..." of the rule, empty when it sets none
  std::optional<unsigned> mode;  // MODE="0660", when it sets one
  bool uaccess = false;  // TAG+="uaccess"
};
// The group and mode udev gives a node under the rule: a group that does not
// exist is passed over (root keeps it); without MODE, 0660 with a group, else
// 0600.
NodeFacts NodeFactsUnder(const UdevRule& rule, bool groupExists);
std::optional<UdevRule> FindUdevRule(const std::vector<std::filesystem::path>& folders);

}  // namespace tkr
