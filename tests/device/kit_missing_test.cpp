// Built twice: into a folder without iowkit.dll, and into one whose
// iowkit.dll lacks an ordinal. Either way the kit behaves as if no dongle
// were attached, open after open, without an error box.
#include <gtest/gtest.h>

#include "device/i2c_transport.h"
#include "device/kit_loader.h"
#include "device/wall_switch.h"

namespace tkr::test {
namespace {

TEST(KitMissingTest, BehavesAsNoDongleAttached) {
  for (int attempt = 1; attempt <= 2; ++attempt) {
    DongleHandle handle = LoadedKit().open();
    EXPECT_EQ(nullptr, handle) << "attempt " << attempt;
    EXPECT_FALSE(KitLibraryLoaded()) << "attempt " << attempt;
    EXPECT_EQ(0, GetReportSize(LoadedKit(), handle));
    EXPECT_EQ(0, FindSwitch(LoadedKit(), handle));
    CloseDongle(LoadedKit(), handle);
  }
}

}  // namespace
}  // namespace tkr::test
