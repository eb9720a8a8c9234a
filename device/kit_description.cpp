/*
 * Maps a kit's name to a KitDescription: the replay prefix is tested first, then the fixed names
 * are searched.
 */
#include "device/kit_description.h"

#include <algorithm>
#include <iterator>

namespace tkr {
namespace {

// In the order of kKitNames.
constexpr KitKind kKinds[] = {KitKind::kIowkit, KitKind::kSimulator, KitKind::kLinux};
// Checks only the count; the order must be kept by hand, as DescribeKit uses one index for both
// arrays.
static_assert(std::size(kKinds) == kKitNames.size());

}  // namespace

std::optional<KitDescription> DescribeKit(std::string_view name) {
  if (name.empty()) name = PlatformKitName();
  if (name.rfind(kReplayPrefix, 0) == 0) {
    if (name.size() == kReplayPrefix.size()) return std::nullopt;
    return KitDescription{KitKind::kReplay, std::string(name.substr(kReplayPrefix.size()))};
  }
  const auto named = std::find(kKitNames.begin(), kKitNames.end(), name);
  if (named == kKitNames.end()) return std::nullopt;
  return KitDescription{kKinds[named - kKitNames.begin()], {}};
}

std::string_view PlatformKitName() {
#ifdef _WIN32
  return "iowkit";
#else
  return "linux";
#endif
}

// The dereference relies on PlatformKitName returning a name that kKitNames lists.
bool IsPlatformKit(const KitDescription& kit) { return kit.kind == DescribeKit({})->kind; }

}  // namespace tkr
