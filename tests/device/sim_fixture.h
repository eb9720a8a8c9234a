// A simulated dongle opened through the kit table, for the device tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "device/kit.h"
#include "sim/setup_text.h"
#include "sim/simulator.h"

namespace tkr::test {

class SimFixture : public ::testing::Test {
 protected:
  // Starts a simulator from set-up text (an empty bus plus what it lists),
  // opens the dongle and forgets the open in the log and counters.
  void Start(const std::string& setupText) {
    sim::Setup setup;
    std::string error;
    ASSERT_TRUE(sim::ApplySetupText(setupText, setup, error)) << error;
    Start(std::move(setup));
  }
  // The log is kept: these tests read it.
  void Start(sim::Setup setup) {
    setup.keepLog = true;
    sim_.reset();
    sim_ = std::make_unique<sim::Simulator>(std::move(setup));
    handle_ = kit().open();
    sim_->ClearLog();
  }

  KitFunctions kit() const { return sim_->Kit(); }
  sim::Simulator& simulator() { return *sim_; }

  std::unique_ptr<sim::Simulator> sim_;
  DongleHandle handle_ = nullptr;
};

// Device block with a different, non-zero value in every byte: D[k] = 0xA0 + k.
inline DeviceBlock DistinctDeviceBlock() {
  DeviceBlock block{};
  for (std::size_t k = 0; k < block.size(); ++k) block[k] = static_cast<std::uint8_t>(0xA0 + k);
  return block;
}

}  // namespace tkr::test
