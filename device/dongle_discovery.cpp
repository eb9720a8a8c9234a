/*
 * Finds dongles by walking sysfs from each driver node to the USB device behind it, then chooses
 * one of them. Discovery also counts the dongles that have no usable node, and picking turns those
 * counts into the reason why nothing can be opened. A Pick points into the Discovery it was made
 * from, so that must outlive it and stay unchanged.
 */
#include "device/dongle_discovery.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <system_error>

namespace tkr {
namespace fs = std::filesystem;
namespace {

// First line of a sysfs attribute, without trailing white space; empty when
// it cannot be read.
std::string Attribute(const fs::path& file) {
  // A file that does not open leaves the line empty, so a missing attribute simply matches no ID
  // and needs no error path.
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

bool IsIowarrior56(const fs::path& usbDevice) {
  return Attribute(usbDevice / "idVendor") == kIowarriorVendor &&
         Attribute(usbDevice / "idProduct") == kIowarrior56Product;
}

// Compared as a number, iowarrior10 sorts after iowarrior2, which as text it would not. Expects
// names that IsNodeName let through, since stoi throws where no number follows the prefix.
int NodeNumber(const std::string& name) {
  const std::string digits = name.substr(std::string_view("iowarrior").size());
  return digits.empty() ? -1 : std::stoi(digits);
}

// A usbmisc node: its name, the number of the USB interface it serves, and
// that interface's USB device.
struct NodeEntry {
  std::string name;
  std::string interfaceNumber;
  fs::path usbDevice;
};

std::optional<NodeEntry> ReadNode(const fs::directory_entry& entry) {
  std::error_code error;
  const fs::path usbInterface = fs::canonical(entry.path() / "device", error);
  if (error) return std::nullopt;
  return NodeEntry{entry.path().filename().string(), Attribute(usbInterface / "bInterfaceNumber"),
                   usbInterface.parent_path()};
}

bool IsNodeName(const std::string& name) {
  constexpr std::string_view prefix = "iowarrior";
  return name.size() > prefix.size() && name.starts_with(prefix) &&
         std::all_of(name.begin() + prefix.size(), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

Discovery DiscoverDongles(const fs::path& sysfsRoot) {
  Discovery found;
  std::set<std::string> otherInterfaceOnly;  // USB devices with a node, but not (yet) for interface 01
  std::error_code error;
  // With the error code, a missing usbmisc folder gives an empty loop instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(sysfsRoot / "class" / "usbmisc", error)) {
    if (!IsNodeName(entry.path().filename().string())) continue;
    const std::optional<NodeEntry> node = ReadNode(entry);
    if (!node || !IsIowarrior56(node->usbDevice)) continue;
    const std::string usbPath = node->usbDevice.filename().string();
    if (node->interfaceNumber != kSpecialModeInterface) {
      otherInterfaceOnly.insert(usbPath);
      continue;
    }
    found.dongles.push_back(
        DongleNode{node->name, std::string(kNodeFolder) + node->name, Attribute(node->usbDevice / "serial"), usbPath});
  }
  // An index selector counts in this order, as the directory's own order is unspecified.
  std::sort(found.dongles.begin(), found.dongles.end(),
            [](const DongleNode& a, const DongleNode& b) { return NodeNumber(a.name) < NodeNumber(b.name); });
  // Done only after the loop, because interface 00 may be listed before or after 01. A dongle with
  // nodes for both was inserted above and is taken out here, so it does not count as refused.
  for (const DongleNode& dongle : found.dongles) otherInterfaceOnly.erase(dongle.usbPath);
  found.refused = static_cast<int>(otherInterfaceOnly.size());
  // Interfaces are listed here too, but only whole devices carry idVendor.
  for (const fs::directory_entry& entry : fs::directory_iterator(sysfsRoot / "bus" / "usb" / "devices", error)) {
    if (IsIowarrior56(entry.path())) ++found.onUsb;
  }
  return found;
}

std::optional<DongleSelector> ParseDongleSelector(std::string_view text) {
  if (text.empty() || text.size() > 32 ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); })) {
    return std::nullopt;
  }
  DongleSelector selector;
  // One or two digits are an index, so "07" is 7 while "100" is a serial number. Zero is rejected
  // because index 0 means "not by index".
  if (text.size() <= 2 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
    selector.index = std::stoi(std::string(text));
    if (selector.index == 0) return std::nullopt;
  } else {
    selector.serial = text;
  }
  return selector;
}

namespace {

bool SameSerial(std::string_view a, std::string_view b) {
  // The sizes are compared first, since this form of std::equal reads as many characters of b as a
  // has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::toupper(x) == std::toupper(y);
         });
}

}  // namespace

Pick PickDongle(const Discovery& discovery, const DongleSelector& selector) {
  Pick pick;
  const auto& dongles = discovery.dongles;
  pick.fault.count = static_cast<int>(dongles.size());
  if (dongles.empty()) {
    // Refused is asked first: those dongles are on USB too, and would otherwise be reported as
    // having no driver.
    pick.fault.kind = discovery.refused > 0 ? DongleFaultKind::kDriverRefused
                      : discovery.onUsb > 0 ? DongleFaultKind::kNoDriver
                                            : DongleFaultKind::kNoDongle;
  } else if (selector.Any()) {
    if (dongles.size() == 1) pick.dongle = &dongles.front();
    else pick.fault.kind = DongleFaultKind::kSeveralDongles;
  } else if (selector.index != 0) {
    // An index past the end, say 3 with two dongles, sets neither dongle nor fault here and falls
    // through to the last check.
    if (selector.index <= static_cast<int>(dongles.size())) pick.dongle = &dongles[selector.index - 1];
  } else {
    const auto match = std::find_if(dongles.begin(), dongles.end(),
                                    [&](const DongleNode& d) { return SameSerial(d.serial, selector.serial); });
    if (match != dongles.end()) pick.dongle = &*match;
  }
  // Reached with nothing set only when an index or serial number matched no dongle; a fault chosen
  // above is kept.
  if (pick.dongle == nullptr && !pick.fault) {
    pick.fault.kind = DongleFaultKind::kNoSuchDongle;
    pick.fault.detail = selector.Text();
  }
  return pick;
}

}  // namespace tkr
