// The Linux kit over a fake kernel node and a temporary sysfs tree, with an
// in-process simulator behind the node when a test wants replies.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/kit_linux.h"
#include "sim/fake_iowarrior.h"
#include "sim/fake_sysfs.h"
#include "sim/setup_text.h"
#include "sim/simulator.h"

namespace tkr::test {

class LinuxKitFixture : public ::testing::Test {
 protected:
  // A simulated dongle and bus from set-up text (an empty bus plus what it
  // lists); nodes plugged afterwards are joined to it.
  void Simulate(const std::string& setupText) {
    sim::Setup setup;
    std::string error;
    ASSERT_TRUE(sim::ApplySetupText(setupText, setup, error)) << error;
    simulator_.reset();  // the old one goes first; nodes plugged afterwards join the new
    simulator_ = std::make_unique<sim::Simulator>(std::move(setup));
  }

  // A dongle on USB; when its interface 1 has a node, the kernel holds it.
  sim::FakeNode* Plug(const sim::FakeUsbDongle& dongle = {}, int openError = 0) {
    sysfs_->Add(dongle);
    if (dongle.nodes != sim::FakeUsbDongle::Nodes::kBoth) return nullptr;
    return &kernel_->AddNode(
        {"iowarrior" + std::to_string(dongle.firstNode + 1), sim::Iowarrior56Info(dongle.serial), openError,
         simulator_.get()});
  }

  LinuxKit& Kit(DongleSelector selector = {}, int timeoutMs = kDefaultReplyTimeoutMs) {
    kit_.reset();
    kit_ = std::make_unique<LinuxKit>(LinuxKitOptions{
        kernel_->Calls(sysfs_->Root()), std::move(selector), timeoutMs,
        [this](std::string_view line) { trace_.emplace_back(line); }});
    return *kit_;
  }

  // Nothing plugged in, no kit; the simulator stays.
  void Reset() {
    kit_.reset();
    kernel_ = std::make_unique<sim::FakeKernel>();
    sysfs_ = std::make_unique<sim::FakeSysfs>();
    trace_.clear();
  }

  // The kit made last; with none, a kit without a dongle.
  KitFunctions kit() const { return kit_ ? kit_->Kit() : KitFunctions{}; }
  sim::FakeSysfs& sysfs() { return *sysfs_; }
  sim::FakeKernel& kernel() { return *kernel_; }
  DongleFaultKind FaultKind() const { return kit_->LastFault().kind; }

  // Declared in the order they must be built; torn down the other way.
  std::unique_ptr<sim::Simulator> simulator_;
  std::unique_ptr<sim::FakeSysfs> sysfs_ = std::make_unique<sim::FakeSysfs>();
  std::unique_ptr<sim::FakeKernel> kernel_ = std::make_unique<sim::FakeKernel>();
  std::vector<std::string> trace_;
  std::unique_ptr<LinuxKit> kit_;
};

}  // namespace tkr::test
