// Which kit a front end talks to the dongle through, by the name a user
// gives it: the vendor's iowkit.dll (Windows), the in-process simulator, the
// kernel driver (Linux), or a replay of a recording.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tkr {

enum class KitKind { kIowkit, kSimulator, kLinux, kReplay };

// The kits' names beside a replay's "replay:FILE".
inline constexpr std::array<std::string_view, 3> kKitNames = {"iowkit", "sim", "linux"};
inline constexpr std::string_view kReplayPrefix = "replay:";

struct KitDescription {
  KitKind kind = KitKind::kSimulator;
  std::string recording;  // a replay's file
};

// The kit `name` names; empty names this platform's own. None when it names
// no kit (a replay without its file, for one).
std::optional<KitDescription> DescribeKit(std::string_view name);

// "iowkit" on Windows, "linux" elsewhere.
std::string_view PlatformKitName();

// The platform's own kit has a library or a driver to check; the simulator
// and a replay have neither.
bool IsPlatformKit(const KitDescription& kit);

}  // namespace tkr
