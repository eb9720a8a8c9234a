#include "device/linux_host.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <utility>

#include "device/dongle_discovery.h"

namespace tkr {
namespace fs = std::filesystem;
namespace {

const LinuxHost* g_scopedHost = nullptr;

std::string Attribute(const fs::path& file) {
  std::ifstream in(file);
  std::string value;
  std::getline(in, value);
  return value;
}

std::string GroupName(gid_t id) {
  const group* entry = ::getgrgid(id);
  return entry != nullptr ? entry->gr_name : std::to_string(id);
}

std::vector<std::string> UserGroups() {
  std::vector<std::string> names = {GroupName(::getegid())};
  const int count = ::getgroups(0, nullptr);
  std::vector<gid_t> ids(count > 0 ? static_cast<std::size_t>(count) : 0);
  if (count > 0 && ::getgroups(count, ids.data()) == count) {
    for (gid_t id : ids) names.push_back(GroupName(id));
  }
  return names;
}

}  // namespace

LinuxHost RealLinuxHost() {
  LinuxHost host;
  host.udevRuleFolders = {"/etc/udev/rules.d", "/run/udev/rules.d", "/lib/udev/rules.d", "/usr/lib/udev/rules.d"};
  host.statNode = [](const std::string& node) -> std::optional<NodeFacts> {
    struct stat facts {};
    if (::stat(node.c_str(), &facts) != 0) return std::nullopt;
    return NodeFacts{GroupName(facts.st_gid), facts.st_mode & 07777};
  };
  host.groupExists = [](const std::string& group) { return ::getgrnam(group.c_str()) != nullptr; };
  const passwd* user = ::getpwuid(::geteuid());
  host.userName = user != nullptr ? user->pw_name : std::to_string(::geteuid());
  host.userGroups = UserGroups();
  // pam_systemd names the seat of a session at the machine's own desk; a
  // remote session has none.
  const char* seat = std::getenv("XDG_SEAT");
  host.localSeat = seat != nullptr && *seat != '\0';
  host.root = ::geteuid() == 0;
  return host;
}

const LinuxHost& DefaultLinuxHost() {
  if (g_scopedHost != nullptr) return *g_scopedHost;
  static const LinuxHost real = RealLinuxHost();
  return real;
}

ScopedLinuxHost::ScopedLinuxHost(LinuxHost host) : host_(std::move(host)), previous_(g_scopedHost) {
  g_scopedHost = &host_;
}

ScopedLinuxHost::~ScopedLinuxHost() { g_scopedHost = previous_; }

DriverState DriverStateOf(const fs::path& sysfsRoot) {
  std::error_code error;
  if (!fs::is_directory(sysfsRoot / "bus/usb/drivers/iowarrior", error)) return DriverState::kMissing;
  return fs::exists(sysfsRoot / "module/iowarrior/initstate", error) ? DriverState::kModule : DriverState::kBuiltIn;
}

std::vector<UsbDongle> UsbDongles(const fs::path& sysfsRoot) {
  std::vector<UsbDongle> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(sysfsRoot / "bus/usb/devices", error)) {
    const fs::path device = entry.path();
    if (Attribute(device / "idVendor") != kIowarriorVendor || Attribute(device / "idProduct") != kIowarrior56Product) {
      continue;
    }
    found.push_back({device.filename().string(), Attribute(device / "serial"), Attribute(device / "bcdDevice")});
  }
  std::sort(found.begin(), found.end(), [](const UsbDongle& a, const UsbDongle& b) { return a.usbPath < b.usbPath; });
  return found;
}

std::string InterfaceNodeName(const fs::path& sysfsRoot, const std::string& usbPath, std::string_view interface) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(sysfsRoot / "bus/usb/devices" / usbPath, error)) {
    if (Attribute(entry.path() / "bInterfaceNumber") != interface) continue;
    for (const fs::directory_entry& node : fs::directory_iterator(entry.path() / "usbmisc", error)) {
      return node.path().filename().string();
    }
  }
  return {};
}

NodeFacts NodeFactsUnder(const UdevRule& rule, bool groupExists) {
  const bool group = !rule.group.empty() && groupExists;
  return {group ? rule.group : "root", rule.mode.value_or(group ? 0660 : 0600)};
}

std::optional<UdevRule> FindUdevRule(const std::vector<fs::path>& folders) {
  static const std::regex kGroup(R"(GROUP\s*=\s*"([^"]*)\")");
  static const std::regex kMode(R"(MODE\s*=\s*"([0-7]+)\")");
  static const std::regex kUaccess(R"(TAG\s*\+=\s*"uaccess")");
  for (const fs::path& folder : folders) {
    std::ifstream in(folder / kUdevRuleName);
    if (!in) continue;
    UdevRule rule;
    rule.path = folder / kUdevRuleName;
    std::string line;
    while (std::getline(in, line)) {
      if (line.find_first_not_of(" \t") != std::string::npos && line[line.find_first_not_of(" \t")] == '#') continue;
      std::smatch match;
      if (rule.group.empty() && std::regex_search(line, match, kGroup)) rule.group = match[1];
      if (!rule.mode && std::regex_search(line, match, kMode)) rule.mode = std::stoul(match[1], nullptr, 8);
      if (std::regex_search(line, kUaccess)) rule.uaccess = true;
    }
    return rule;
  }
  return std::nullopt;
}

}  // namespace tkr
