// What the tests of the commissioning window's switch work share: a plan on
// disk with its locations' blocks, the journal beside it as the tests read
// it back, and the operator's hands on the simulated bus.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/utf8_path.h"
#include "provision/journal.h"
#include "provision/plan.h"
#include "provision/plan_files.h"
#include "sim/setup.h"
#include "tests/support/scratch_folder.h"

namespace tkr::test {

// A plan of `count` locations "Raum 1", "Raum 2", ... (up to 1,024), each
// recalling a scene on a device, no two the same, so no two rows share a block.
inline std::string PlanText(int count) {
  std::string text = "location,rockers,1A,1B,2A,2B,address,note\n";
  for (int n = 1; n <= count; ++n) {
    text += "Raum " + std::to_string(n) + ",1,mode=go-to-scene scene=" + std::to_string(n % 16) +
            " address=device:" + std::to_string(n / 16 % 64) + ",,,,,\n";
  }
  return text;
}

inline provision::Plan ReadTestPlan(const std::filesystem::path& path) {
  return provision::ReadPlanFile(path, [](const std::filesystem::path&, ConfigBlock&) {
           return std::string("no files in these plans");
         }).plan;
}

inline std::filesystem::path WritePlan(const ScratchFolder& scratch, int count, const char* name = "plan.csv") {
  const std::filesystem::path path = scratch.path() / name;
  const std::string text = PlanText(count);
  WriteAll(path, std::vector<std::uint8_t>(text.begin(), text.end()));
  return path;
}

// Every whole line of the plan's journal, in order; none when there is no journal.
inline std::vector<provision::JournalEntry> JournalLines(const std::filesystem::path& plan) {
  const std::vector<std::uint8_t> bytes = ReadAll(PathFromUtf8(provision::JournalNameFor(Utf8Of(plan), "")));
  return provision::ListJournal(std::string(bytes.begin(), bytes.end()));
}

inline std::vector<std::string> LocationsOf(const std::vector<provision::JournalEntry>& lines) {
  std::vector<std::string> locations;
  for (const provision::JournalEntry& line : lines) locations.push_back(line.location + " " + line.result);
  return locations;
}

// A blank switch at `address` (the simulator's default configuration).
inline sim::SwitchSetup BlankSwitch(std::uint8_t address = sim::kDefaultSwitchAddress) {
  return sim::SwitchSetup{address};
}

// The operator's hands, counted in the dongle's requests: a switch plugged
// in, or pulled, `probes` probes after the `occurrence`-th request of `after`.
inline sim::PlugEvent PlugAfter(sim::Operation after, int occurrence, int probes, const sim::SwitchSetup& device) {
  return sim::PlugEvent{after, occurrence, probes, true, device};
}
inline sim::PlugEvent PullAfter(sim::Operation after, int occurrence, int probes,
                                std::uint8_t address = sim::kDefaultSwitchAddress) {
  return sim::PlugEvent{after, occurrence, probes, false, BlankSwitch(address)};
}

}  // namespace tkr::test
