// Finding IO-Warrior56 dongles in Linux's sysfs, which needs no privileges.
//
// The kernel's iowarrior driver makes a node /dev/usb/iowarrior<N> in class
// usbmisc for each USB interface; N is a minor shared with other usbmisc
// devices. Ours is the node of interface 01 (the special-mode interface with
// 64-byte reports) whose USB device is 07c0:1503.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/dongle_fault.h"

namespace tkr {

inline constexpr std::string_view kIowarriorVendor = "07c0";
inline constexpr std::string_view kIowarrior56Product = "1503";
inline constexpr std::string_view kSpecialModeInterface = "01";
inline constexpr std::string_view kNodeFolder = "/dev/usb/";

struct DongleNode {
  std::string name;    // iowarrior<N>
  std::string node;    // /dev/usb/iowarrior<N>
  std::string serial;  // the USB serial number, empty when sysfs has none
  std::string usbPath; // the USB device, e.g. 1-1.4
};

struct Discovery {
  std::vector<DongleNode> dongles;  // by node number
  int onUsb = 0;                    // 07c0:1503 devices on USB, with a node or not
  int refused = 0;                  // of those, with a node for interface 00 but none for 01
};

Discovery DiscoverDongles(const std::filesystem::path& sysfsRoot);

// Which dongle to open: the only one, the n-th of the discovery (from 1), or
// the one with a serial number (any case).
struct DongleSelector {
  int index = 0;       // 0: not by index
  std::string serial;  // empty: not by serial
  bool Any() const { return index == 0 && serial.empty(); }
  std::string Text() const { return index != 0 ? std::to_string(index) : serial; }
};

// "1".."99" is an index; any other run of letters and digits a serial number.
std::optional<DongleSelector> ParseDongleSelector(std::string_view text);

// The dongle the selector picks, or the fault that says why there is none.
struct Pick {
  const DongleNode* dongle = nullptr;
  DongleFault fault;
};
Pick PickDongle(const Discovery& discovery, const DongleSelector& selector);

}  // namespace tkr
