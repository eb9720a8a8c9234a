// Which kit a name chooses, as every front end reads --kit and its like.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "device/kit_description.h"

namespace tkr::test {
namespace {

TEST(KitDescriptionTest, NamesChooseTheirKit) {
#ifdef _WIN32
  constexpr KitKind kPlatform = KitKind::kIowkit;
#else
  constexpr KitKind kPlatform = KitKind::kLinux;
#endif
  struct Case {
    const char* name;
    std::optional<KitKind> kind;  // none: names no kit
    std::string recording;
    bool platform;
  };
  const std::vector<Case> cases = {
      {"", kPlatform, "", true},
      {"iowkit", KitKind::kIowkit, "", kPlatform == KitKind::kIowkit},
      {"linux", KitKind::kLinux, "", kPlatform == KitKind::kLinux},
      {"sim", KitKind::kSimulator, "", false},
      {"replay:run.jsonl", KitKind::kReplay, "run.jsonl", false},
      {"replay:replay:x", KitKind::kReplay, "replay:x", false},
      {"replay:", std::nullopt, "", false},
      {"Sim", std::nullopt, "", false},
      {"simulator", std::nullopt, "", false},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    const std::optional<KitDescription> kit = DescribeKit(entry.name);
    ASSERT_EQ(entry.kind.has_value(), kit.has_value());
    if (!kit) continue;
    EXPECT_EQ(*entry.kind, kit->kind);
    EXPECT_EQ(entry.recording, kit->recording);
    EXPECT_EQ(entry.platform, IsPlatformKit(*kit));
  }
}

}  // namespace
}  // namespace tkr::test
