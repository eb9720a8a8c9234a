// tkr20 doctor through the simulator: it judges the bus as scan does, and
// writes its times as the user's language writes numbers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tkr20_fixture.h"

namespace tkr::test {
namespace {

using ::testing::HasSubstr;

// scan's lines on stderr without the tool's name: each device that did not
// give its type, then its verdict on the bus.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line.rfind("tkr20: ", 0) == 0 ? line.substr(7) : line);
  }
  return lines;
}

TEST_F(Tkr20Test, DoctorJudgesTheBusAsScanDoes) {
  struct Bus {
    const char* name;
    const char* setup;
    int code;  // scan's and doctor's
  };
  const std::vector<Bus> buses = {
      {"a TKR20", "switch 0x40", 0},
      {"a device of another type", "switch 0x60 type 7", 5},
      {"a device that did not give its type", "switch 0x40; fault type-read 1 short-read", 6},
      {"another type and one without its type", "switch 0x20 type 7; switch 0x40; fault type-read 2 status 0x80", 6},
      {"an empty bus", "", 5},
  };
  for (const char* language : {"en", "de"}) {
    for (const Bus& bus : buses) {
      SCOPED_TRACE(std::string(bus.name) + ", " + language);
      this->Bus(bus.setup);
      const Tkr20Run scan = Run({"scan", "--kit", "sim", "--lang", language});
      this->Bus(bus.setup);
      const Tkr20Run doctor = Run({"doctor", "--kit", "sim", "--lang", language});
      EXPECT_EQ(bus.code, scan.code) << scan.err;
      EXPECT_EQ(bus.code, doctor.code) << doctor.out;
      // Its verdict, and each device that hid its type, as scan names them.
      for (const std::string& line : Lines(scan.err)) EXPECT_THAT(doctor.out, HasSubstr(line));
    }
  }
}

TEST_F(Tkr20Test, DoctorWritesItsTimesAsTheLanguageWritesNumbers) {
  const std::vector<std::pair<const char*, std::regex>> languages = {
      {"en", std::regex("minimum [0-9]+\\.[0-9]{3} ms, median [0-9]+\\.[0-9]{3} ms, maximum [0-9]+\\.[0-9]{3} ms")},
      {"de", std::regex("Minimum [0-9]+,[0-9]{3} ms, Median [0-9]+,[0-9]{3} ms, Maximum [0-9]+,[0-9]{3} ms")},
  };
  for (const auto& [language, times] : languages) {
    SCOPED_TRACE(language);
    const Tkr20Run run = Run({"doctor", "--kit", "sim", "--lang", language});
    ASSERT_EQ(0, run.code) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, times)) << run.out;
  }
}

}  // namespace
}  // namespace tkr::test
