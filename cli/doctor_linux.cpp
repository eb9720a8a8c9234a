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

bool DriverCheck(DoctorReport& report, const SystemCalls& calls) {
  switch (DriverStateOf(calls.sysfsRoot)) {
    case DriverState::kModule:
      report.Ok("driver", report.Text(kStrDoctorDriverModule), {{"driver", "module"}});
      return true;
    case DriverState::kBuiltIn:
      report.Ok("driver", report.Text(kStrDoctorDriverBuiltIn), {{"driver", "built-in"}});
      return true;
    default:
      report.Fail("driver", ExitCode::kNoDongle, report.Text(kStrDoctorDriverMissing), {{"driver", nullptr}});
      return false;
  }
}

// Why this user may not open the node: the rule, else the group and the seat
// (either would do), else the rule not yet applied to the node.
void AccessDenied(DoctorReport& report, const LinuxHost& host, const std::string& node) {
  std::vector<std::string> causes;
  std::vector<std::string> keys;
  const std::optional<UdevRule> rule = FindUdevRule(host.udevRuleFolders);
  if (!rule) {
    causes.push_back(report.Text(kStrDoctorNoRule));
    keys.push_back("udev-rule");
  } else {
    const bool inGroup = !rule->group.empty() && std::find(host.userGroups.begin(), host.userGroups.end(),
                                                           rule->group) != host.userGroups.end();
    const bool seat = rule->uaccess && host.localSeat;
    if (!inGroup && !seat) {
      if (!rule->group.empty()) {
        causes.push_back(report.Text(kStrDoctorNotInGroup, {host.userName, rule->group, rule->group, host.userName}));
        keys.push_back("group");
      }
      if (rule->uaccess) {
        causes.push_back(report.Text(kStrDoctorNoSeat));
        keys.push_back("seat");
      }
    } else {
      const std::optional<NodeFacts> facts = host.statNode ? host.statNode(node) : std::nullopt;
      const std::string group = facts ? facts->group : "?";
      const std::string mode = facts ? Octal(facts->mode) : "?";
      causes.push_back(report.Text(kStrDoctorRuleNotApplied, {group, mode, rule->path.string()}));
      keys.push_back("rule-not-applied");
    }
  }
  std::string joined;
  for (const std::string& cause : causes) joined += (joined.empty() ? "" : "; ") + cause;
  report.Fail("access", ExitCode::kNoPermission, report.Text(kStrDoctorMayNotOpen, {node, joined}),
              {{"node", node}, {"missing", keys}});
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
    report.Fail("node", ExitCode::kNoDongle, report.Text(kStrDoctorNoNode, {dongle.usbPath}), {{"node", dongle.node}});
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
  report.Ok("access", report.Text(kStrDoctorMayOpen, {dongle.node}), {{"node", dongle.node}});
  GetInfoCheck(report, calls, fd, dongle.node);
  calls.close(fd);
  return true;
}

}  // namespace

bool PlatformChecks(DoctorReport& report, Tool&) {
  const SystemCalls& calls = DefaultSystemCalls();
  const LinuxHost& host = DefaultLinuxHost();
  const bool driver = DriverCheck(report, calls);
  const std::vector<UsbDongle> onUsb = UsbDongles(calls.sysfsRoot);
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
      report.Fail("node", ExitCode::kNoDongle, report.Text(kStrDoctorNoNode, {dongle.usbPath}), {{"node", nullptr}});
      continue;
    }
    usable = NodeChecks(report, calls, host, *node) || usable;
  }
  return driver && usable;
}

}  // namespace tkr::cli
