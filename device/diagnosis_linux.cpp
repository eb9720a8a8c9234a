// The hardware check on Linux: the iowarrior driver, each IO-Warrior56 in sysfs, its
// node, whether this user may open it (and if not, which of the udev rule,
// the group and the seat is missing), and what IOW_GETINFO answers.
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "device/diagnosis.h"
#include "device/dongle_discovery.h"
#include "device/hex_text.h"
#include "device/i2c_transport.h"
#include "device/iowarrior_info.h"
#include "device/kit_linux.h"
#include "device/linux_host.h"
#include "i18n/string_ids.h"

namespace tkr {
namespace {

constexpr std::uint32_t kSpecialModeInterfaceNumber = 1;
constexpr std::uint32_t kSpecialModeReportSize = 64;

std::string Octal(unsigned mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", mode);
  return text;
}

// Without a dongle a missing driver is no fault yet: Debian loads the module
// only when a dongle is plugged in.
bool DriverCheck(Diagnosis& diagnosis, const SystemCalls& calls, bool dongleOnUsb) {
  switch (DriverStateOf(calls.sysfsRoot)) {
    case DriverState::kModule:
      diagnosis.Ok("driver", Said(kStrDoctorDriverModule), {{"driver", "module"}});
      return true;
    case DriverState::kBuiltIn:
      diagnosis.Ok("driver", Said(kStrDoctorDriverBuiltIn), {{"driver", "built-in"}});
      return true;
    default:
      if (dongleOnUsb) {
        diagnosis.Fail("driver", ProblemKind::kNoDongle, Said(kStrDoctorDriverMissing), {{"driver", nullptr}});
      } else {
        diagnosis.Warn("driver", Said(kStrDoctorDriverNotYet), {{"driver", nullptr}});
      }
      return false;
  }
}

struct Cause {
  const char* key;  // a fact
  Words text;
};

// The ways in that the rule offers (its group, the local seat) and this user
// lacks, or that the group it names does not exist.
std::vector<Cause> MissingWays(const LinuxHost& host, const UdevRule& rule) {
  std::vector<Cause> causes;
  const std::string file = rule.path.string();
  if (!rule.group.empty() && host.groupExists && !host.groupExists(rule.group)) {
    causes.push_back({"group-missing", Said(kStrDoctorNoSuchGroup, {rule.group, file, rule.group})});
  } else if (!rule.group.empty()) {
    causes.push_back({"group", Said(kStrDoctorNotInGroup, {host.userName, rule.group, rule.group, host.userName})});
  }
  if (rule.uaccess && !host.localSeat) causes.push_back({"seat", Said(kStrDoctorNoSeat)});
  if (rule.group.empty() && !rule.uaccess) {
    causes.push_back({"rule-grants-none", Said(kStrDoctorRuleGrantsNone, {file})});
  }
  return causes;
}

// The user has a way in (group or seat) and is still refused: the node is
// not yet as the rule sets it, or the seat's access did not reach this
// session, or something beyond the rule refuses.
Cause RefusedAnyway(const LinuxHost& host, const std::string& node, const UdevRule& rule, bool inGroup) {
  const std::optional<NodeFacts> facts = host.statNode ? host.statNode(node) : std::nullopt;
  const NodeFacts expected = NodeFactsUnder(rule, !host.groupExists || host.groupExists(rule.group));
  const std::string group = facts ? facts->group : "?";
  const std::string mode = facts ? Octal(facts->mode) : "?";
  if (!facts || facts->group != expected.group || facts->mode != expected.mode) {
    return {"rule-not-applied", Said(kStrDoctorRuleNotApplied, {group, mode, rule.path.string()})};
  }
  if (!inGroup) return {"seat-access", Said(kStrDoctorSeatNotGranted, {group, mode})};
  return {"refused", Said(kStrDoctorRefusedDespiteRule, {group, mode, rule.group})};
}

// Why this user may not open the node: the rule, else the ways in that the
// user lacks, else why the way in did not work.
void AccessDenied(Diagnosis& diagnosis, const LinuxHost& host, const std::string& node) {
  std::vector<Cause> causes;
  if (const std::optional<UdevRule> rule = FindUdevRule(host.udevRuleFolders); !rule) {
    causes.push_back({"udev-rule", Said(kStrDoctorNoRule)});
  } else {
    const bool inGroup = !rule->group.empty() && std::find(host.userGroups.begin(), host.userGroups.end(),
                                                           rule->group) != host.userGroups.end();
    const bool seat = rule->uaccess && host.localSeat;
    causes = MissingWays(host, *rule);
    if (inGroup || seat) {
      // Outside the group but at the desk: joining the group is the other way in.
      if (inGroup) causes.clear();
      causes.push_back(RefusedAnyway(host, node, *rule, inGroup));
    }
  }
  std::vector<Words> texts;
  std::vector<std::string> keys;
  for (const Cause& cause : causes) {
    texts.push_back(cause.text);
    keys.push_back(cause.key);
  }
  diagnosis.Fail("access", ProblemKind::kNoPermission, Said(kStrDoctorMayNotOpen, {node, Joined(std::move(texts))}),
                 {{"node", node}, {"missing", keys}});
}

// Root opens any node: say so, and still check the group the rule names,
// which other users depend on.
void AccessGranted(Diagnosis& diagnosis, const LinuxHost& host, const std::string& node) {
  if (host.root) {
    diagnosis.Warn("access", Said(kStrDoctorMayOpenAsRoot, {node}), {{"node", node}, {"root", true}});
  } else {
    diagnosis.Ok("access", Said(kStrDoctorMayOpen, {node}), {{"node", node}});
  }
  const std::optional<UdevRule> rule = FindUdevRule(host.udevRuleFolders);
  if (rule && !rule->group.empty() && host.groupExists && !host.groupExists(rule->group)) {
    diagnosis.Warn("group", Said(kStrDoctorNoSuchGroup, {rule->group, rule->path.string(), rule->group}),
                   {{"group", rule->group}});
  }
}

void GetInfoCheck(Diagnosis& diagnosis, const SystemCalls& calls, int fd, const std::string& node) {
  IowInfoBytes bytes{};
  if (calls.ioctl(fd, kIowGetInfo, bytes.data()) < 0) {
    diagnosis.Fail("getinfo", ProblemKind::kDeviceFailed, Said(kStrDoctorGetInfoFailed, {node, std::strerror(errno)}),
                   {{"node", node}});
    return;
  }
  const IowInfo info = DecodeIowInfo(bytes);
  const std::string product = HexNumber(info.product, 4);
  const std::string interface = std::to_string(info.interfaceNumber);
  const std::string reportSize = std::to_string(info.reportSize);
  const std::vector<Fact> facts = {{"node", node},
                                   {"productId", product},
                                   {"interface", info.interfaceNumber},
                                   {"reportSize", info.reportSize},
                                   {"serial", info.serial},
                                   {"revision", HexNumber(info.revision, 4)}};
  if (info.product != kProductIoWarrior56 || info.interfaceNumber != kSpecialModeInterfaceNumber ||
      info.reportSize != kSpecialModeReportSize) {
    diagnosis.Fail("getinfo", ProblemKind::kNoDongle,
                   Said(kStrDoctorGetInfoWrong, {node, product, interface, reportSize}), facts);
    return;
  }
  diagnosis.Ok("getinfo",
               Said(kStrDoctorGetInfo, {product, interface, reportSize, info.serial, HexNumber(info.revision, 4)}),
               facts);
}

// The node of one dongle: there, may be opened, answers IOW_GETINFO.
bool NodeChecks(Diagnosis& diagnosis, const SystemCalls& calls, const LinuxHost& host, const DongleNode& dongle) {
  if (host.statNode && !host.statNode(dongle.node)) {
    diagnosis.Fail("node", ProblemKind::kNoDongle, Said(kStrDoctorNodeGone, {dongle.node}), {{"node", dongle.node}});
    return false;
  }
  diagnosis.Ok("node", Said(kStrDoctorNode, {dongle.node}), {{"node", dongle.node}});
  const int fd = calls.open(dongle.node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == EACCES || error == EPERM) {
      AccessDenied(diagnosis, host, dongle.node);
    } else if (error == EBUSY) {
      diagnosis.Fail("access", ProblemKind::kNoDongle, Said(kStrDoctorBusy, {dongle.node}), {{"node", dongle.node}});
    } else {
      diagnosis.Fail("access", ProblemKind::kNoDongle, Said(kStrDoctorOpenFailed, {dongle.node, std::strerror(error)}),
                     {{"node", dongle.node}});
    }
    return false;
  }
  AccessGranted(diagnosis, host, dongle.node);
  GetInfoCheck(diagnosis, calls, fd, dongle.node);
  calls.close(fd);
  return true;
}

// A dongle without the node of its I2C interface: without the driver, load
// it (the driver's line said how); with it, the kernel's log says why it
// refused the dongle, or its I2C interface when interface 0 has a node.
void NoNode(Diagnosis& diagnosis, const SystemCalls& calls, const UsbDongle& dongle, bool driver) {
  const std::string interface0 = driver ? InterfaceNodeName(calls.sysfsRoot, dongle.usbPath, "00") : std::string();
  const Words text = !driver ? Said(kStrDoctorNoNode, {dongle.usbPath})
                     : interface0.empty()
                         ? Said(kStrDoctorNoNodeDriverLoaded, {dongle.usbPath})
                         : Said(kStrDoctorInterface0Only, {dongle.usbPath, std::string(kNodeFolder) + interface0});
  diagnosis.Fail("node", ProblemKind::kNoDongle, text, {{"node", nullptr}});
}

}  // namespace

bool PlatformChecks(Diagnosis& diagnosis) {
  const SystemCalls& calls = DefaultSystemCalls();
  const LinuxHost& host = DefaultLinuxHost();
  const std::vector<UsbDongle> onUsb = UsbDongles(calls.sysfsRoot);
  const bool driver = DriverCheck(diagnosis, calls, !onUsb.empty());
  if (onUsb.empty()) {
    diagnosis.Fail("usb", ProblemKind::kNoDongle, Said(kStrDoctorNoUsbDongle),
                   {{"dongles", std::vector<std::string>()}});
    return false;
  }
  const Discovery discovery = DiscoverDongles(calls.sysfsRoot);
  bool usable = false;
  for (const UsbDongle& dongle : onUsb) {
    diagnosis.Ok("usb",
                 Said(kStrDoctorUsbDongle, {dongle.usbPath, dongle.serial.empty() ? "-" : dongle.serial,
                                            dongle.revision.empty() ? "-" : dongle.revision}),
                 {{"usb", dongle.usbPath},
                  dongle.serial.empty() ? Fact("serial", nullptr) : Fact("serial", dongle.serial),
                  dongle.revision.empty() ? Fact("revision", nullptr) : Fact("revision", dongle.revision)});
    const auto node = std::find_if(discovery.dongles.begin(), discovery.dongles.end(),
                                   [&](const DongleNode& found) { return found.usbPath == dongle.usbPath; });
    if (node == discovery.dongles.end()) {
      NoNode(diagnosis, calls, dongle, driver);
      continue;
    }
    usable = NodeChecks(diagnosis, calls, host, *node) || usable;
  }
  return driver && usable;
}

// Each dongle on USB had its own lines above.
void AttachedDonglesCheck(Diagnosis&) {}

}  // namespace tkr
