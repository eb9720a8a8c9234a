// tkr20 doctor on Linux: the iowarrior driver, each IO-Warrior56 in sysfs, its
// node, whether this user may open it (and if not, which of the udev rule,
// the group and the seat is missing), and what IOW_GETINFO answers.
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/arguments.h"
#include "cli/doctor.h"
#include "cli/tool.h"
#include "device/dongle_discovery.h"
#include "device/i2c_transport.h"
#include "device/iowarrior_info.h"
#include "device/kit_linux.h"
#include "device/linux_host.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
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
bool DriverCheck(DoctorReport& report, const SystemCalls& calls, bool dongleOnUsb) {
  switch (DriverStateOf(calls.sysfsRoot)) {
    case DriverState::kModule:
      report.Ok("driver", report.Text(kStrDoctorDriverModule), {{"driver", "module"}});
      return true;
    case DriverState::kBuiltIn:
      report.Ok("driver", report.Text(kStrDoctorDriverBuiltIn), {{"driver", "built-in"}});
      return true;
    default:
      if (dongleOnUsb) {
        report.Fail("driver", ExitCode::kNoDongle, report.Text(kStrDoctorDriverMissing), {{"driver", nullptr}});
      } else {
        report.Warn("driver", report.Text(kStrDoctorDriverNotYet), {{"driver", nullptr}});
      }
      return false;
  }
}

struct Cause {
  const char* key;  // for --json
  std::string text;
};

// The ways in that the rule offers (its group, the local seat) and this user
// lacks, or that the group it names does not exist.
std::vector<Cause> MissingWays(const DoctorReport& report, const LinuxHost& host, const UdevRule& rule) {
  std::vector<Cause> causes;
  const std::string file = rule.path.string();
  if (!rule.group.empty() && host.groupExists && !host.groupExists(rule.group)) {
    causes.push_back({"group-missing", report.Text(kStrDoctorNoSuchGroup, {rule.group, file, rule.group})});
  } else if (!rule.group.empty()) {
    causes.push_back(
        {"group", report.Text(kStrDoctorNotInGroup, {host.userName, rule.group, rule.group, host.userName})});
  }
  if (rule.uaccess && !host.localSeat) causes.push_back({"seat", report.Text(kStrDoctorNoSeat)});
  if (rule.group.empty() && !rule.uaccess) {
    causes.push_back({"rule-grants-none", report.Text(kStrDoctorRuleGrantsNone, {file})});
  }
  return causes;
}

// The user has a way in (group or seat) and is still refused: the node is
// not yet as the rule sets it, or the seat's access did not reach this
// session, or something beyond the rule refuses.
Cause RefusedAnyway(const DoctorReport& report, const LinuxHost& host, const std::string& node, const UdevRule& rule,
                    bool inGroup) {
  const std::optional<NodeFacts> facts = host.statNode ? host.statNode(node) : std::nullopt;
  const NodeFacts expected = NodeFactsUnder(rule, !host.groupExists || host.groupExists(rule.group));
  const std::string group = facts ? facts->group : "?";
  const std::string mode = facts ? Octal(facts->mode) : "?";
  if (!facts || facts->group != expected.group || facts->mode != expected.mode) {
    return {"rule-not-applied", report.Text(kStrDoctorRuleNotApplied, {group, mode, rule.path.string()})};
  }
  if (!inGroup) return {"seat-access", report.Text(kStrDoctorSeatNotGranted, {group, mode})};
  return {"refused", report.Text(kStrDoctorRefusedDespiteRule, {group, mode, rule.group})};
}

// Why this user may not open the node: the rule, else the ways in that the
// user lacks, else why the way in did not work.
void AccessDenied(DoctorReport& report, const LinuxHost& host, const std::string& node) {
  std::vector<Cause> causes;
  if (const std::optional<UdevRule> rule = FindUdevRule(host.udevRuleFolders); !rule) {
    causes.push_back({"udev-rule", report.Text(kStrDoctorNoRule)});
  } else {
    const bool inGroup = !rule->group.empty() && std::find(host.userGroups.begin(), host.userGroups.end(),
                                                           rule->group) != host.userGroups.end();
    const bool seat = rule->uaccess && host.localSeat;
    causes = MissingWays(report, host, *rule);
    if (inGroup || seat) {
      // Outside the group but at the desk: joining the group is the other way in.
      if (inGroup) causes.clear();
      causes.push_back(RefusedAnyway(report, host, node, *rule, inGroup));
    }
  }
  std::string joined;
  std::vector<std::string> keys;
  for (const Cause& cause : causes) {
    joined += (joined.empty() ? "" : "; ") + cause.text;
    keys.push_back(cause.key);
  }
  report.Fail("access", ExitCode::kNoPermission, report.Text(kStrDoctorMayNotOpen, {node, joined}),
              {{"node", node}, {"missing", keys}});
}

// Root opens any node: say so, and still check the group the rule names,
// which other users depend on.
void AccessGranted(DoctorReport& report, const LinuxHost& host, const std::string& node) {
  if (host.root) {
    report.Warn("access", report.Text(kStrDoctorMayOpenAsRoot, {node}), {{"node", node}, {"root", true}});
  } else {
    report.Ok("access", report.Text(kStrDoctorMayOpen, {node}), {{"node", node}});
  }
  const std::optional<UdevRule> rule = FindUdevRule(host.udevRuleFolders);
  if (rule && !rule->group.empty() && host.groupExists && !host.groupExists(rule->group)) {
    report.Warn("group", report.Text(kStrDoctorNoSuchGroup, {rule->group, rule->path.string(), rule->group}),
                {{"group", rule->group}});
  }
}

void GetInfoCheck(DoctorReport& report, const SystemCalls& calls, int fd, const std::string& node) {
  IowInfoBytes bytes{};
  if (calls.ioctl(fd, kIowGetInfo, bytes.data()) < 0) {
    report.Fail("getinfo", ExitCode::kDeviceFailed, report.Text(kStrDoctorGetInfoFailed, {node, std::strerror(errno)}),
                {{"node", node}});
    return;
  }
  const IowInfo info = DecodeIowInfo(bytes);
  const std::string product = FormatHex(info.product, 4);
  const std::string interface = std::to_string(info.interfaceNumber);
  const std::string reportSize = std::to_string(info.reportSize);
  const nlohmann::json facts = {{"node", node},
                                {"productId", product},
                                {"interface", info.interfaceNumber},
                                {"reportSize", info.reportSize},
                                {"serial", info.serial},
                                {"revision", FormatHex(info.revision, 4)}};
  if (info.product != kProductIoWarrior56 || info.interfaceNumber != kSpecialModeInterfaceNumber ||
      info.reportSize != kSpecialModeReportSize) {
    report.Fail("getinfo", ExitCode::kNoDongle,
                report.Text(kStrDoctorGetInfoWrong, {node, product, interface, reportSize}), facts);
    return;
  }
  report.Ok("getinfo",
            report.Text(kStrDoctorGetInfo, {product, interface, reportSize, info.serial, FormatHex(info.revision, 4)}),
            facts);
}

// The node of one dongle: there, may be opened, answers IOW_GETINFO.
bool NodeChecks(DoctorReport& report, const SystemCalls& calls, const LinuxHost& host, const DongleNode& dongle) {
  if (host.statNode && !host.statNode(dongle.node)) {
    report.Fail("node", ExitCode::kNoDongle, report.Text(kStrDoctorNodeGone, {dongle.node}), {{"node", dongle.node}});
    return false;
  }
  report.Ok("node", report.Text(kStrDoctorNode, {dongle.node}), {{"node", dongle.node}});
  const int fd = calls.open(dongle.node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == EACCES || error == EPERM) {
      AccessDenied(report, host, dongle.node);
    } else if (error == EBUSY) {
      report.Fail("access", ExitCode::kNoDongle, report.Text(kStrDoctorBusy, {dongle.node}), {{"node", dongle.node}});
    } else {
      report.Fail("access", ExitCode::kNoDongle, report.Text(kStrDoctorOpenFailed, {dongle.node, std::strerror(error)}),
                  {{"node", dongle.node}});
    }
    return false;
  }
  AccessGranted(report, host, dongle.node);
  GetInfoCheck(report, calls, fd, dongle.node);
  calls.close(fd);
  return true;
}

// A dongle without the node of its I2C interface: without the driver, load
// it (the driver's line said how); with it, the kernel's log says why it
// refused the dongle, or its I2C interface when interface 0 has a node.
void NoNode(DoctorReport& report, const SystemCalls& calls, const UsbDongle& dongle, bool driver) {
  const std::string interface0 = driver ? InterfaceNodeName(calls.sysfsRoot, dongle.usbPath, "00") : std::string();
  const std::string text = !driver               ? report.Text(kStrDoctorNoNode, {dongle.usbPath})
                           : interface0.empty() ? report.Text(kStrDoctorNoNodeDriverLoaded, {dongle.usbPath})
                                                : report.Text(kStrDoctorInterface0Only,
                                                              {dongle.usbPath, std::string(kNodeFolder) + interface0});
  report.Fail("node", ExitCode::kNoDongle, text, {{"node", nullptr}});
}

}  // namespace

bool PlatformChecks(DoctorReport& report, Tool&) {
  const SystemCalls& calls = DefaultSystemCalls();
  const LinuxHost& host = DefaultLinuxHost();
  const std::vector<UsbDongle> onUsb = UsbDongles(calls.sysfsRoot);
  const bool driver = DriverCheck(report, calls, !onUsb.empty());
  if (onUsb.empty()) {
    report.Fail("usb", ExitCode::kNoDongle, report.Text(kStrDoctorNoUsbDongle), {{"dongles", nlohmann::json::array()}});
    return false;
  }
  const Discovery discovery = DiscoverDongles(calls.sysfsRoot);
  bool usable = false;
  for (const UsbDongle& dongle : onUsb) {
    report.Ok("usb", report.Text(kStrDoctorUsbDongle, {dongle.usbPath, dongle.serial.empty() ? "-" : dongle.serial,
                                                        dongle.revision.empty() ? "-" : dongle.revision}),
              {{"usb", dongle.usbPath},
               {"serial", dongle.serial.empty() ? nlohmann::json(nullptr) : nlohmann::json(dongle.serial)},
               {"revision", dongle.revision.empty() ? nlohmann::json(nullptr) : nlohmann::json(dongle.revision)}});
    const auto node = std::find_if(discovery.dongles.begin(), discovery.dongles.end(),
                                   [&](const DongleNode& found) { return found.usbPath == dongle.usbPath; });
    if (node == discovery.dongles.end()) {
      NoNode(report, calls, dongle, driver);
      continue;
    }
    usable = NodeChecks(report, calls, host, *node) || usable;
  }
  return driver && usable;
}

// Each dongle on USB had its own lines above.
void AttachedDonglesCheck(DoctorReport&) {}

}  // namespace tkr::cli
