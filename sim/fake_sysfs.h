// A temporary sysfs tree in which dongles appear as the kernel shows them:
// the USB device with idVendor, idProduct and serial, its two interfaces with
// bInterfaceNumber, and for each interface bound to the iowarrior driver a
// class/usbmisc/iowarrior<N> entry whose device link leads to the interface.
// The tree is removed with the object.
#pragma once

#include <filesystem>
#include <string>

namespace tkr::sim {

struct FakeUsbDongle {
  std::string port = "1";            // USB device 1-<port>
  std::string vendor = "07c0";
  std::string product = "1503";
  std::string serial = "0000A1B2";   // empty: no serial attribute
  std::string revision = "1030";     // bcdDevice
  int firstNode = 0;                 // iowarrior<firstNode> for interface 0, +1 for interface 1
  enum class Nodes { kBoth, kInterface0Only, kNone } nodes = Nodes::kBoth;
};

// How the iowarrior driver appears: registered with USB as a loadable module
// (the default) or built into the kernel, or not at all.
enum class FakeDriver { kModule, kBuiltIn, kMissing };

class FakeSysfs {
 public:
  FakeSysfs();
  ~FakeSysfs();
  FakeSysfs(const FakeSysfs&) = delete;
  FakeSysfs& operator=(const FakeSysfs&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  void Add(const FakeUsbDongle& dongle);
  void Remove(const FakeUsbDongle& dongle);  // as after an unplug
  // Another usbmisc device (a non-IO-Warrior), which discovery must pass over.
  void AddOtherUsbmisc(const std::string& name);
  // Without a driver, a dongle added has no nodes whatever it asks for.
  void SetDriver(FakeDriver driver);

 private:
  std::filesystem::path root_;
  FakeDriver driver_ = FakeDriver::kModule;
};

}  // namespace tkr::sim
