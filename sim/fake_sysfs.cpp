/*
 * Builds a small imitation of sysfs on disk: real directories below one USB hub, and relative
 * links to them from the bus and class directories. The constructor makes the root, the hub and
 * the driver entry; adding a dongle creates its directories, attributes and links, and removing it
 * takes them away. The driver state is read at each addition, so it must be chosen before the
 * dongles it is to affect.
 */
#include "sim/fake_sysfs.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace tkr::sim {
namespace fs = std::filesystem;
namespace {

// Must stay relative: with a leading slash, root_ / kHub would drop root_, and the link targets
// put "../" steps in front of it.
const fs::path kHub = "devices/pci0000:00/0000:00:14.0/usb1";

void WriteAttribute(const fs::path& file, const std::string& value) { std::ofstream(file) << value << '\n'; }

std::string DeviceName(const FakeUsbDongle& dongle) { return "1-" + dongle.port; }

std::string InterfaceName(const FakeUsbDongle& dongle, int number) {
  return DeviceName(dongle) + ":1." + std::to_string(number);
}

}  // namespace

FakeSysfs::FakeSysfs() {
  std::string pattern = (fs::temp_directory_path() / "tkr-sysfs-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary sysfs tree");
  root_ = pattern;
  fs::create_directories(root_ / "class" / "usbmisc");
  fs::create_directories(root_ / "bus" / "usb" / "devices");
  fs::create_directories(root_ / kHub);
  WriteAttribute(root_ / kHub / "idVendor", "1d6b");  // the root hub
  WriteAttribute(root_ / kHub / "idProduct", "0002");
  fs::create_directory_symlink("../../../" / kHub, root_ / "bus/usb/devices/usb1");
  SetDriver(FakeDriver::kModule);
}

// Both entries are cleared first, so any state can follow any other; kBuiltIn leaves a driver
// directory but no module directory. Nodes of dongles already added stay as they were.
void FakeSysfs::SetDriver(FakeDriver driver) {
  driver_ = driver;
  fs::remove_all(root_ / "bus/usb/drivers/iowarrior");
  fs::remove_all(root_ / "module/iowarrior");
  if (driver == FakeDriver::kMissing) return;
  fs::create_directories(root_ / "bus/usb/drivers/iowarrior");
  if (driver == FakeDriver::kModule) {
    fs::create_directories(root_ / "module/iowarrior");
    WriteAttribute(root_ / "module/iowarrior/initstate", "live");
  }
}

FakeSysfs::~FakeSysfs() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

// A port can be used once at a time: for a second dongle there the bus link already exists, and
// create_directory_symlink throws.
void FakeSysfs::Add(const FakeUsbDongle& dongle) {
  const fs::path device = kHub / DeviceName(dongle);
  fs::create_directories(root_ / device);
  WriteAttribute(root_ / device / "idVendor", dongle.vendor);
  WriteAttribute(root_ / device / "idProduct", dongle.product);
  if (!dongle.serial.empty()) WriteAttribute(root_ / device / "serial", dongle.serial);
  WriteAttribute(root_ / device / "bcdDevice", dongle.revision);
  fs::create_directory_symlink("../../../" / device, root_ / "bus/usb/devices" / DeviceName(dongle));

  for (int number = 0; number < 2; ++number) {
    const fs::path usbInterface = device / InterfaceName(dongle, number);
    fs::create_directories(root_ / usbInterface);
    WriteAttribute(root_ / usbInterface / "bInterfaceNumber", number == 0 ? "00" : "01");
    fs::create_directory_symlink("../../../" / usbInterface, root_ / "bus/usb/devices" / InterfaceName(dongle, number));
    // With firstNode 2, kBoth gives iowarrior2 and iowarrior3; kInterface0Only leaves out
    // iowarrior3, though interface 1 keeps its directory and bus link.
    const bool bound = driver_ != FakeDriver::kMissing &&
                       (dongle.nodes == FakeUsbDongle::Nodes::kBoth ||
                        (dongle.nodes == FakeUsbDongle::Nodes::kInterface0Only && number == 0));
    if (!bound) continue;
    const std::string name = "iowarrior" + std::to_string(dongle.firstNode + number);
    const fs::path node = usbInterface / "usbmisc" / name;
    fs::create_directories(root_ / node);
    // The target counts from the node's own directory: three steps up from
    // 1-1:1.0/usbmisc/iowarrior0 reach 1-1, which holds the interface.
    fs::create_directory_symlink("../../../" + InterfaceName(dongle, number), root_ / node / "device");
    WriteAttribute(root_ / node / "dev", "180:" + std::to_string(dongle.firstNode + number));
    fs::create_directory_symlink("../../" / node, root_ / "class/usbmisc" / name);
  }
}

// fs::remove deletes a link and not its target, and passes over a missing one, so unbound
// interfaces need no special case. Port and firstNode must be those given to Add, or another
// dongle's links may go.
void FakeSysfs::Remove(const FakeUsbDongle& dongle) {
  for (int number = 0; number < 2; ++number) {
    fs::remove(root_ / "class/usbmisc" / ("iowarrior" + std::to_string(dongle.firstNode + number)));
    fs::remove(root_ / "bus/usb/devices" / InterfaceName(dongle, number));
  }
  fs::remove(root_ / "bus/usb/devices" / DeviceName(dongle));
  fs::remove_all(root_ / kHub / DeviceName(dongle));
}

// The device has the fixed port 9, which a dongle added there would share. A further name adds a
// node under the same interface; a repeated one throws.
void FakeSysfs::AddOtherUsbmisc(const std::string& name) {
  const fs::path node = kHub / "1-9/1-9:1.0/usbmisc" / name;
  fs::create_directories(root_ / node);
  WriteAttribute(root_ / kHub / "1-9" / "idVendor", "046d");
  WriteAttribute(root_ / kHub / "1-9" / "idProduct", "c52b");
  WriteAttribute(root_ / kHub / "1-9/1-9:1.0" / "bInterfaceNumber", "01");
  fs::create_directory_symlink("../../../1-9:1.0", root_ / node / "device");
  fs::create_directory_symlink("../../" / node, root_ / "class/usbmisc" / name);
}

}  // namespace tkr::sim
