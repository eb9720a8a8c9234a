// What a German user reads carries no English: the help's placeholders, the
// steps of the device link, the simulator's set-up errors, the dongle's
// faults (live and replayed) and the building report's summaries. Each
// output is split into words and checked against English words that have no
// business in it (commands, options and the set syntax stay as typed).
#include <gmock/gmock.h>

#include <cctype>
#include <set>

#include "device/dongle_fault.h"
#include "sim/setup_text.h"
#include "tests/cli/tkr20_fixture.h"

namespace tkr::test {
namespace {

using Words = std::set<std::string, std::less<>>;

// Placeholders of the help and of usage errors; the arguments' names in the code.
const Words kPlaceholders = {"FILE", "SIDE", "FIELD", "VALUE", "DIR", "SERIAL", "OUT", "source", "file", "edits"};
// English sentence words no German message holds.
const Words kSentence = {"the",     "is",        "was",       "are",      "of",      "and",      "not",
                         "cannot",  "must",      "needs",     "takes",    "only",    "unknown",  "again",
                         "retry",   "failed",    "during",    "reading",  "writing", "waiting",  "statement",
                         "set-up",  "step",      "unplugged", "there",    "attached", "request", "reply",
                         "transfer", "correct",  "switches",  "simulator"};
// The steps as --json names them.
const Words kSteps = {"none", "mode", "select", "write", "read", "probe"};
// The set syntax of a plan's cells.
const Words kSetSyntax = {"rockers", "mode", "scene", "level", "address", "all", "device", "group"};

// Letters, digits and inner hyphens: "--no-verify" is "no-verify", "FILE.tkr" is "FILE" and "tkr".
std::vector<std::string> WordsOf(std::string_view text) {
  // Case is kept, so the checks tell FILE from File. An inner hyphen holds a word together: set-up
  // is looked up whole, and dim-2-button does not count as button.
  std::vector<std::string> words;
  std::string word;
  const auto flush = [&] {
    while (!word.empty() && word.back() == '-') word.pop_back();
    // Separators in a row would otherwise add empty words.
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (char c : text) {
    // Bytes with the high bit set are parts of UTF-8 letters such as umlauts; counting them as
    // letters keeps a German word from falling into pieces. The cast is needed because isalnum is
    // undefined for the negative values a signed char gives here.
    const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0 || (c & 0x80) != 0;
    if (letter || (c == '-' && !word.empty())) {
      word += c;
    } else {
      flush();
    }
  }
  // The text may end within a word, with no separator left to push it.
  flush();
  return words;
}

// what only labels a failure and is not searched, so it may hold English. forbidden points to the
// constant sets above, chosen for each text: read is a command in the help, but an untranslated
// step in a device failure.
struct Output {
  std::string what;
  std::string text;
  std::vector<const Words*> forbidden;
};

void ExpectNoEnglish(const std::vector<Output>& outputs) {
  for (const Output& output : outputs) {
    // An empty output has no words and would otherwise pass.
    EXPECT_FALSE(output.text.empty()) << output.what << " said nothing";
    for (const std::string& word : WordsOf(output.text)) {
      for (const Words* words : output.forbidden) {
        EXPECT_EQ(0u, words->count(word)) << output.what << ": English '" << word << "' in\n" << output.text;
      }
    }
  }
}

class GermanWordsTest : public Tkr20Test {
 protected:
  std::string German(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--lang", "de"});
    const Tkr20Run run = Run(arguments);
    // Joined, so that a text is checked whichever stream it went to. The exit code is dropped; a
    // test that needs it calls Run.
    return run.out + run.err;
  }
};

TEST_F(GermanWordsTest, HelpNamesItsPlaceholdersInGerman) {
  // The help is held to the placeholders alone. An empty file name and an unknown kit bring whole
  // sentences, which are searched for English sentence words too.
  std::vector<Output> outputs{{"help", German({"help"}), {&kPlaceholders}},
                              {"set ''", German({"set", "", "rockers=1"}), {&kPlaceholders, &kSentence}},
                              {"--kit usb", German({"--kit", "usb", "scan"}), {&kPlaceholders, &kSentence}}};
  for (const char* command :
       {"scan", "read", "write", "show", "diff", "set", "report", "provision", "audit", "doctor"}) {
    outputs.push_back({std::string("help ") + command, German({"help", command}), {&kPlaceholders}});
  }
  for (const char* command : {"check", "new"}) {
    outputs.push_back({std::string("help plan ") + command, German({"help", "plan", command}), {&kPlaceholders}});
  }
  ExpectNoEnglish(outputs);
}

TEST_F(GermanWordsTest, DeviceFailuresNameTheirStepInGerman) {
  const struct {
    const char* bus;
    const char* words;
  } cases[] = {
      {"switch 0x40; fault block-read 1 status 0x80", "Schritt Lesen"},
      {"switch 0x40; fault select 2 short-read", "Schritt Auswahl"},
      {"switch 0x40; fault mode 1 short-write", "Schritt Modus"},
  };
  std::vector<Output> outputs;
  for (const auto& c : cases) {
    Bus(c.bus);
    const std::string text = German({"--kit", "sim", "read"});
    // The word sets cannot tell a missing step from a German one, so its name is asked for here.
    EXPECT_THAT(text, ::testing::HasSubstr(c.words));
    outputs.push_back({c.bus, text, {&kSentence, &kSteps}});
  }
  // The recording's name counts as one hyphenated word, so a message quoting it would not trip
  // over unplugged in kSentence.
  outputs.push_back({"replayed unplug",
                     German({"--kit", std::string("replay:") + TKR_RECORDINGS_DIR + "/unplugged-during-read.jsonl",
                             "read"}),
                     {&kSentence, &kSteps}});
  ExpectNoEnglish(outputs);
}

TEST_F(GermanWordsTest, EveryDongleFaultInGerman) {
  DongleFault fault;
  fault.node = "/dev/usb/iowarrior1";
  fault.detail = "42";
  fault.count = 2;
  fault.timeoutMs = 1000;
  std::vector<Output> outputs;
  // Goes through the kinds by value up to kTransferFailed; a kind added after it stays unchecked
  // until this bound moves.
  for (int kind = 1; kind <= static_cast<int>(DongleFaultKind::kTransferFailed); ++kind) {
    fault.kind = static_cast<DongleFaultKind>(kind);
    for (TransferStep step : {TransferStep::kNone, TransferStep::kWrite, TransferStep::kRead}) {
      fault.step = step;
      outputs.push_back({"fault " + std::to_string(kind), DescribeDongleFault(fault, "Lesen", UiLanguage::German),
                         {&kSentence, &kSteps}});
    }
  }
  ExpectNoEnglish(outputs);
}

TEST_F(GermanWordsTest, SimulatorSetUpErrorsInGerman) {
  std::vector<Output> outputs;
  for (const char* text : {"bogus", "switch 3", "switch 0x40 type", "switch 0x40 type 300", "switch 0x40 memory 00",
                           "switch 0x40 colour red", "switch 0x40; switch 0x40", "fault select", "fault select 1 melt",
                           "at probe", "after probe 1 plug 0x40", "at probe 1 unplug 0x40 type 3"}) {
    sim::Setup setup;
    sim::SetupError error;
    ASSERT_FALSE(sim::ApplySetupText(text, setup, error)) << text;
    // kSteps is left out, since select and probe belong to the set-up syntax itself.
    outputs.push_back({text, sim::SetupErrorText(error, UiLanguage::German), {&kSentence}});
  }
  ExpectNoEnglish(outputs);
}

TEST_F(GermanWordsTest, BuildingReportSummarisesInTheWindowsWords) {
  const std::string plan = WriteBytes("plan.csv",
                                      "Ort;Wippen;1A;2A;2B\n"
                                      "Flur;2;mode=dim-2-button address=all;mode=go-to-scene scene=3 address=group:2;"
                                      "mode=direct-level level=50 address=device:5\n");
  const Tkr20Run run = Run({"--lang", "de", "report", plan, "-o", Path("building.html")});
  ASSERT_EQ(0, run.code) << run.err;
  const std::string html = ReadBytes(Path("building.html"));
  const std::size_t row = html.find("<td>Flur</td><td>");
  ASSERT_NE(std::string::npos, row) << html;
  // Skips the 17 characters of the marker to the cell after the place name, which ends at the next
  // closing tag.
  const std::size_t cell = row + std::string_view("<td>Flur</td><td>").size();
  const std::string summary = html.substr(cell, html.find("</td>", cell) - cell);
  EXPECT_EQ("2 Tastwippen; 1A: DIMMEN 2-Tast-Bedienung, Alle; 2A: SZENE aufrufen, Gehe zu 3, Gruppe 2; "
            "2B: Fester Dimmwert, 50%, Einzeln 5",
            summary);
  // A cell copied from the plan would show here: mode=go-to-scene splits at the equals sign and
  // yields mode.
  ExpectNoEnglish({{"building report summary", summary, {&kSetSyntax}}});
}

}  // namespace
}  // namespace tkr::test
