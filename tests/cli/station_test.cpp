// The station and the single provisioning and audit commands, in process,
// against a simulator whose switches are plugged in and pulled on schedule.
#include <gmock/gmock.h>

#include <csignal>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/resource.h>
#endif

#include <nlohmann/json.hpp>

#include "provision/journal.h"
#include "tests/cli/tkr20_fixture.h"

namespace tkr::test {
namespace {

using ::testing::HasSubstr;

// Runs the tkr20 commands in process against a simulated bus and checks exit codes, printed text,
// journal lines and the simulator's operation counts. A test describes the bus with Bus, calls Run
// once or more, and then reads the journal back from disk. Bus makes a new simulator, so counts
// start at zero and a request hook has to be set after it. The journal outlives both Bus and Run:
// that lets a test resume a plan, and it makes loops that need a fresh start delete it first.
// Signals are raised from the pause hook or the request hook, so they arrive at a fixed point of a
// run.
const std::string kZero(66, '0');

// Three locations, each its own 1A address, over the zero block.
constexpr std::string_view kPlan =
    "location;rockers;1A\n"
    "Flur 1.OG;2;mode=dim-1-button address=device:1\n"
    "B\xC3\xBCro 1.04;2;mode=dim-1-button address=device:2\n"
    "Keller;2;mode=dim-1-button address=device:3\n";

// Switches at 0x40 one after another: each appears before the first probe
// (or three probes after the previous one's last block read), and leaves at
// the first probe after its verification. `reads` are the block reads after
// which each switch is done (two for a written switch: before and verify).
std::string OneAfterAnother(const std::vector<int>& reads) {
  // For reads {2, 4} the text plugs a switch at probe 1, unplugs it at the first probe after block
  // read 2, plugs the next at the third probe after that read, and unplugs that one at the first
  // probe after block read 4.
  std::string setup = "dongle present; at probe 1 plug 0x40 memory " + kZero;
  for (std::size_t i = 0; i < reads.size(); ++i) {
    // The numbers are running totals over the whole run, not reads per switch: three switches with
    // two reads each give {2, 4, 6}.
    const std::string after = "; after block-read " + std::to_string(reads[i]);
    setup += after + " probes 1 unplug 0x40";
    // The last switch gets no successor, so the bus stays empty after it. Between two switches the
    // gap from probe 1 to probe 3 leaves the bus empty for a moment; both answer at 0x40, so
    // without it the second would look like the first still plugged in.
    if (i + 1 < reads.size()) setup += after + " probes 3 plug 0x40 memory " + kZero;
  }
  return setup;
}

// A test that does not call Bus has the base fixture's switch at 0x40 with the default memory. The
// journal of plan.csv is plan.journal.csv in the same folder unless a run is given --journal.
class StationTest : public Tkr20Test {
 protected:
  // The base SetUp has to run first because it makes the folder that WriteBytes writes into; a
  // stream that cannot open its file would drop the plan without a word.
  void SetUp() override {
    Tkr20Test::SetUp();
    plan_ = WriteBytes("plan.csv", std::string(kPlan));
  }

  // Reads the file anew at each call, so it shows what the last run left on disk. A missing file
  // reads as empty text, which is how a test sees that nothing was journalled.
  std::vector<provision::JournalEntry> Journal() const {
    return provision::ListJournal(ReadBytes(Path("plan.journal.csv")));
  }
  // One string per attempt in journal order, such as "Keller verified". A location that failed and
  // was tried again appears twice, and a failure carries its step after a colon, as in
  // "failed:verify".
  std::vector<std::string> Results() const {
    std::vector<std::string> results;
    for (const auto& entry : Journal()) results.push_back(entry.location + " " + entry.result);
    return results;
  }
  // Counts since the last Bus, over all runs in between, so a test can show that a later run wrote
  // nothing more.
  int BlockWrites() const { return sim_->Counts().Of(sim::Operation::kBlockWrite); }

  // The plan's full path. Tests overwrite the file's content under the same name, so the path
  // stays valid for the whole test.
  std::string plan_;
};

TEST_F(StationTest, ThreeSwitchesGetThreeLocationsEachVerifiedAndJournalled) {
  // Reads 1 and 2 belong to the first switch, 3 and 4 to the second, 5 and 6 to the third.
  Bus(OneAfterAnother({2, 4, 6}));
  const Tkr20Run run = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--loop", "--count", "3"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ((std::vector<std::string>{"Flur 1.OG verified", "B\xC3\xBCro 1.04 verified", "Keller verified"}),
            Results());
  // All three switches answer at 0x40 and arrive with the zero block, so neither the address nor
  // the old content tells them apart in the journal; the location and the new block do.
  for (const auto& entry : Journal()) {
    EXPECT_EQ(std::optional<std::uint8_t>(0x40), entry.address);
    EXPECT_EQ(ConfigBlock{}, entry.before);
  }
  // The rows differ in their device number, so equal blocks here would mean that one row's block
  // went to two switches.
  EXPECT_NE(Journal()[0].after, Journal()[1].after) << "each location its own block";
  EXPECT_THAT(run.out, HasSubstr("Waiting for a switch for Flur 1.OG"));
  EXPECT_THAT(run.out, HasSubstr("Keller\twritten and verified\t"));
  EXPECT_THAT(run.out, HasSubstr("Count reached.\n"));

  // A separate run knows of the three switches through the journal file alone, so this shows that
  // the progress is kept on disk.
  const Tkr20Run check = Run({"--kit", "sim", "--lang", "en", "plan", "check", plan_});
  EXPECT_EQ(0, check.code) << check.err;
  EXPECT_THAT(check.out, HasSubstr("3 locations, 3 of them done"));
}

TEST_F(StationTest, EveryEventIsAJsonLine) {
  Bus(OneAfterAnother({2, 4}));
  const Tkr20Run run = Run({"--kit", "sim", "provision", plan_, "--loop", "--count", "2", "--json"});
  EXPECT_EQ(0, run.code) << run.err;
  std::vector<std::string> events;
  std::istringstream lines(run.out);
  // The parser throws on a line that is not JSON, so any plain text mixed into standard output
  // fails the test.
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json event = nlohmann::json::parse(line);
    EXPECT_EQ(1, event["schema"]);
    events.push_back(event["event"].get<std::string>());
  }
  // The first switch gives five events up to its removal. The second has no "removed": the count
  // of 2 is reached with its verification, and the loop stops without waiting for the unplug.
  EXPECT_EQ((std::vector<std::string>{"waiting", "found", "written", "verified", "removed", "waiting", "found",
                                      "written", "verified", "stopped"}),
            events);
}

TEST_F(StationTest, ASwitchThatStaysPluggedInIsWrittenOnce) {
  // There is no schedule here, so the switch never leaves and the count of 2 cannot be reached.
  Bus("switch 0x40 memory " + kZero);
  // The fixture raises its pause number before it calls the hook, so pauses count from 1. The
  // signal handler has run by the time raise returns, which makes the stop fall exactly in the
  // 20th pause.
  onPause_ = [](int pause) {
    if (pause == 20) std::raise(SIGINT);  // the operator gives up waiting
  };
  const Tkr20Run run = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--loop", "--count", "2"});
  // A stop by the operator is no failure, even with one of the two requested switches done.
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ(1, BlockWrites());
  EXPECT_EQ(std::vector<std::string>{"Flur 1.OG verified"}, Results());
  // Exactly 20 also shows that no further pause follows the signal.
  EXPECT_EQ(20, pauses_) << "it waited for the switch to go";
  EXPECT_THAT(run.out, HasSubstr("Stopped.\n"));
}

TEST_F(StationTest, AFailureIsJournalledAndTheLocationGoesToTheNextSwitch) {
  struct Case {
    std::string_view name;
    // Set-up text that is added to the schedule of OneAfterAnother.
    std::string fault;
    std::vector<int> reads;  // block reads after which each switch is done
    // The second of the three expected journal lines; the first and third are the same in both
    // cases.
    std::string failed;
    // The exit code of the whole run, although the switch after the failed one succeeds.
    int code;
  };
  // In the first case read 3 is the second switch's "before" and read 4 its verification, which
  // fails; the third switch takes reads 5 and 6. In the second case the switch is gone at its
  // write, so it has no verification read: it is done after read 3, and the third switch takes
  // reads 4 and 5.
  const Case cases[] = {
      {"verification read fails on the second switch", "fault block-read 4 status 0x80", {2, 4, 6},
       "B\xC3\xBCro 1.04 failed:verify", 6},
      {"second switch pulled during the write", "at block-write 2 unplug 0x40", {2, 3, 5},
       "B\xC3\xBCro 1.04 failed:write", 6},
  };
  for (const Case& test : cases) {
    // Without this the second case would find the first two locations done and start at Keller.
    std::filesystem::remove(Path("plan.journal.csv"));
    Bus(OneAfterAnother(test.reads) + "; " + test.fault);
    // The count of 3 includes the failed switch: the loop ends with two locations verified and
    // Keller still open.
    const Tkr20Run run = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--loop", "--count", "3"});
    EXPECT_EQ(test.code, run.code) << test.name << ": the last failure's code\n" << run.err;
    EXPECT_EQ((std::vector<std::string>{"Flur 1.OG verified", test.failed, "B\xC3\xBCro 1.04 verified"}), Results())
        << test.name;
    EXPECT_THAT(run.out, HasSubstr("failed (")) << test.name;
    EXPECT_THAT(run.out, HasSubstr("plug it in again")) << test.name << ": says what to do";
  }
}

TEST_F(StationTest, StopOnFailureEndsAfterTheFailedSwitch) {
  // Read 4 verifies the second switch. A third one is scheduled and no count is given, so the loop
  // would go on to it if the option had no effect.
  Bus(OneAfterAnother({2, 4, 6}) + "; fault block-read 4 status 0x80");
  const Tkr20Run run = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--loop", "--stop-on-failure"});
  EXPECT_EQ(6, run.code) << run.err;
  EXPECT_EQ((std::vector<std::string>{"Flur 1.OG verified", "B\xC3\xBCro 1.04 failed:verify"}), Results());
}

TEST_F(StationTest, CtrlCBetweenSwitchesEndsTheLoop) {
  Bus(OneAfterAnother({2, 4, 6}));
  // The first switch is there at probe 1 and is finished before the station has to pause, so
  // raising at the very first pause already falls between two switches.
  onPause_ = [](int) { std::raise(SIGINT); };  // while waiting for the second switch
  const Tkr20Run run = Run({"--kit", "sim", "--lang", "de", "provision", plan_, "--loop"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ(std::vector<std::string>{"Flur 1.OG verified"}, Results());
  EXPECT_THAT(run.out, HasSubstr("Beendet.\n"));
}

TEST_F(StationTest, CtrlCDuringAWriteEndsAfterItsVerificationAndJournalLine) {
  Bus(OneAfterAnother({2, 4, 6}));
  // Set after Bus, which would replace the simulator and lose the hook. The signal is raised
  // inside the write request, so the stop is already asked for when the write returns.
  sim_->OnRequest([](sim::Operation operation, int) {
    if (operation == sim::Operation::kBlockWrite) std::raise(SIGINT);
  });
  const Tkr20Run run = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--loop", "--json"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ(std::vector<std::string>{"Flur 1.OG verified"}, Results());
  // One read before the write and one to verify it; a stop right after the write would leave this
  // at 1.
  EXPECT_EQ(2, sim_->Counts().Of(sim::Operation::kBlockRead)) << "the write was verified";
  EXPECT_THAT(run.out, HasSubstr("\"event\":\"stopped\""));
  EXPECT_THAT(run.out, ::testing::Not(HasSubstr("\"event\":\"removed\""))) << "no wait for the unplug";
}

TEST_F(StationTest, TwoSwitchesOnTheBusRefuseTheRound) {
  // Both switches leave at the same probe, so there is no moment in which one of them is alone on
  // the bus and could be taken for the next switch. The bus then stays empty until a single new
  // switch comes at probe 400.
  Bus("switch 0x40 memory " + kZero + "; switch 0x42 memory " + kZero +
      "; at probe 300 unplug 0x40; at probe 300 unplug 0x42; at probe 400 plug 0x40 memory " + kZero);
  const Tkr20Run run = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--loop", "--count", "1"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_THAT(run.out, HasSubstr("Several switches on the bus (0x40, 0x42): nothing is written this round"));
  // The one write belongs to the switch that came later; the refused round leaves no write and no
  // journal line.
  EXPECT_EQ(1, BlockWrites());
  EXPECT_EQ(std::vector<std::string>{"Flur 1.OG verified"}, Results());
}

// With nothing on the bus no switch was attempted: said as write says it, and
// the location stays open rather than failed.
TEST_F(StationTest, AnEmptyBusIsNoAttemptAtTheNextLocation) {
  Bus("dongle present");
  const Tkr20Run run = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--next"});
  // A bus without a switch has its own code, 5, apart from the 3 with which a missing dongle ends
  // a run.
  EXPECT_EQ(5, run.code) << run.err;
  EXPECT_THAT(run.err, HasSubstr("no device answers on the I2C bus"));
  // No line at all, not even a failed one, which is why the check below still calls the location
  // open.
  EXPECT_TRUE(Results().empty());
  const Tkr20Run check = Run({"--kit", "sim", "--lang", "en", "plan", "check", plan_});
  EXPECT_THAT(check.out, HasSubstr("Flur 1.OG\topen"));
}

TEST_F(StationTest, ResumesWhereItStoppedAndRedoesAnEditedRow) {
  Bus("switch 0x40 memory " + kZero);
  ASSERT_EQ(0, Run({"--kit", "sim", "provision", plan_, "--next"}).code);
  // Clearing the memory stands for changing the switch. With the first location's block still in
  // it, the next run would recognise it and write nothing.
  sim_->SetMemory(0x40, {});  // the next switch, new
  ASSERT_EQ(0, Run({"--kit", "sim", "provision", plan_, "--next"}).code);
  EXPECT_EQ((std::vector<std::string>{"Flur 1.OG verified", "B\xC3\xBCro 1.04 verified"}), Results());

  // A power loss tore the journal's last line: that attempt counts as never made.
  const std::string journal = ReadBytes(Path("plan.journal.csv"));
  // Cutting 20 bytes leaves the start of the last line without its end. The second location then
  // counts as open again, while the complete first line keeps its location done.
  WriteBytes("plan.journal.csv", journal.substr(0, journal.size() - 20));
  const Tkr20Run resumed = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--next"});
  EXPECT_EQ(0, resumed.code) << resumed.err;
  EXPECT_THAT(resumed.err, HasSubstr("the last line is incomplete"));
  // The switch already holds that block: it is journalled, not written again.
  EXPECT_THAT(resumed.out, HasSubstr("B\xC3\xBCro 1.04\talready configured"));
  // Two writes over three runs: the resumed one added a journal line but did not write.
  EXPECT_EQ(2, BlockWrites());

  // Replaces the eight characters of the first row's device:1. The row now gives another block
  // than the one journalled for it, and that difference is what makes it "plan changed".
  WriteBytes("plan.csv", std::string(kPlan).replace(std::string(kPlan).find("device:1"), 8, "device:9"));
  const Tkr20Run check = Run({"--kit", "sim", "--lang", "en", "plan", "check", plan_});
  EXPECT_THAT(check.out, HasSubstr("Flur 1.OG\tplan changed"));
  EXPECT_THAT(check.out, HasSubstr("Keller\topen"));
  sim_->SetMemory(0x40, {});  // a new switch for the edited row
  // The edited first row comes before Keller, although Keller has been open all along: the next
  // location is taken in plan order.
  const Tkr20Run next = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--next"});
  EXPECT_THAT(next.out, HasSubstr("Flur 1.OG\twritten and verified")) << "the edited row is not done any more";
}

// A restart while the last switch is still plugged in: it is recognised by
// its block, journalled for its own location, and not written again.
TEST_F(StationTest, ASwitchAlreadyConfiguredIsRecognisedAfterARestart) {
  Bus("switch 0x40 memory " + kZero);
  ASSERT_EQ(0, Run({"--kit", "sim", "provision", plan_, "--next"}).code);
  // The next open location is the second row, but the switch holds the first row's block. The run
  // says so, leaves the second row open and ends with 0.
  const Tkr20Run once = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--next"});
  EXPECT_EQ(0, once.code) << once.err;
  EXPECT_THAT(once.out, HasSubstr("B\xC3\xBCro 1.04\talready configured as Flur 1.OG; take it out"));
  // The pause number is not reset between runs, so 5 counts from the start of the test, any pauses
  // of the two earlier runs included.
  onPause_ = [](int pause) {
    if (pause == 5) std::raise(SIGINT);  // the operator gives up waiting for its removal
  };
  const Tkr20Run loop = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--loop", "--json"});
  EXPECT_EQ(0, loop.code) << loop.err;
  EXPECT_THAT(loop.out, HasSubstr("\"configuredAs\":\"Flur 1.OG\""));
  EXPECT_EQ(1, BlockWrites()) << "one switch, written once";
  // The loop adds one "unchanged" line for the switch it recognises, not one for each look at the
  // bus while it waits for the removal.
  EXPECT_EQ((std::vector<std::string>{"Flur 1.OG verified", "Flur 1.OG unchanged", "Flur 1.OG unchanged"}), Results());
  const Tkr20Run check = Run({"--kit", "sim", "--lang", "en", "plan", "check", plan_});
  // Repeated lines for the same location count once, so the total stays at 1.
  EXPECT_THAT(check.out, HasSubstr("3 locations, 1 of them done"));
  // A location the user names is written as asked.
  const Tkr20Run named = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--location", "Keller"});
  EXPECT_THAT(named.out, HasSubstr("Keller\twritten and verified"));
}

TEST_F(StationTest, APlanInErrorTouchesNoSwitch) {
  // Rows count from the header as row 1, so the first location is row 2. Commas separate the
  // columns here and semicolons in kPlan; both are read.
  WriteBytes("plan.csv", "location,1A\nFlur,mode=go-to-scene scene=16\n");
  const Tkr20Run run = Run({"--kit", "sim", "provision", plan_, "--next"});
  EXPECT_EQ(8, run.code);
  EXPECT_THAT(run.err, HasSubstr("row 2, column 1A: scene=16 is out of range"));
  // The plan is checked as a whole before any device work, so an error in a row cannot leave a run
  // half done.
  EXPECT_EQ(0, sim_->Counts().opens) << "the dongle is not even opened";
  // The same error as data: row and column are fields of their own, so a caller need not take the
  // message apart.
  const Tkr20Run json = Run({"--kit", "sim", "plan", "check", plan_, "--json"});
  EXPECT_EQ(8, json.code);
  const nlohmann::json document = nlohmann::json::parse(json.out);
  EXPECT_EQ(1, document["schema"]);
  EXPECT_EQ(2, document["errors"][0]["row"]);
  EXPECT_EQ("1A", document["errors"][0]["column"]);
}

TEST_F(StationTest, AGermanRunSaysEverythingInGerman) {
  struct Case {
    std::string_view name;
    std::string plan;  // empty: the three locations
    std::string bus;
    std::vector<std::string> arguments;  // after "--lang de"; PLAN stands for the plan's path
    // Looked for one by one, so their order in the output is not checked.
    std::vector<std::string> german;     // in the output, standard error included
  };
  // Some literals are split after an escape, as in "\xC3\x9F" "erhalb". A hex escape takes in all
  // hex digits that follow it, so without the split the "e" would become part of the escape.
  const Case cases[] = {
      {"plan errors with their row and column", "location,1A,Adresse\nFlur,mode=go-to-scene scene=16,\nKeller,,0x41\n",
       "", {"plan", "check", "PLAN"},
       {"Zeile 2, Spalte 1A: scene=16 liegt au\xC3\x9F" "erhalb des Bereichs",
        "Zeile 3, Spalte Adresse: '0x41' ist keine gerade Busadresse", "wurde abgelehnt"}},
      {"a header error", "Ort;Wipen\nA;1\n", "", {"plan", "check", "PLAN"},
       {"Zeile 1, Spalte Wipen: unbekannte Spalte 'Wipen'"}},
      {"a location twice", "Ort;Wippen\nA;1\nA;2\n", "", {"plan", "check", "PLAN"},
       {"Zeile 3, Spalte Ort: den Ort 'A' gibt es schon in Zeile 2"}},
      {"the station with a failed verification", "", OneAfterAnother({2, 4}) + "; fault block-read 4 status 0x80",
       {"provision", "PLAN", "--loop", "--count", "2"},
       {"Warte auf einen Wandtaster f\xC3\xBCr Flur 1.OG", "Flur 1.OG\tgeschrieben und gepr\xC3\xBC" "ft\t0,",
        "fehlgeschlagen beim Pr\xC3\xBC" "fen\t0,", "abziehen, wieder anstecken", "Anzahl erreicht."}},
      {"an audit without a switch", "", "dongle present", {"audit", "PLAN", "--location", "Keller"},
       {"der Wandtaster f\xC3\xBCr Keller konnte nicht gelesen werden (beim Erkennen)"}},
      {"an option without --loop", "", "", {"provision", "PLAN", "--next", "--count", "2"},
       {"--count gilt nur mit --loop; siehe tkr20 help provision"}},
  };
  for (const Case& test : cases) {
    // The cases share plan.csv and so its journal; lines from an earlier case could change which
    // location is next.
    std::filesystem::remove(Path("plan.journal.csv"));
    WriteBytes("plan.csv", test.plan.empty() ? std::string(kPlan) : test.plan);
    Bus(test.bus.empty() ? "switch 0x40 memory " + kZero : test.bus);
    std::vector<std::string> arguments = {"--kit", "sim", "--lang", "de"};
    for (const std::string& argument : test.arguments) arguments.push_back(argument == "PLAN" ? plan_ : argument);
    const Tkr20Run run = Run(arguments);
    // Errors and results go to different streams, and both have to be in German.
    const std::string output = run.out + run.err;
    for (const std::string& german : test.german) EXPECT_THAT(output, HasSubstr(german)) << test.name;
    // The spaces in "row ", "column " and " the " keep them from matching inside longer words.
    // Messages may show paths, and the test's folder carries the test's name, so that name must
    // not contain any of these words.
    for (const char* english : {"row ", "column ", " the ", "failed", "Waiting", "switch"}) {
      EXPECT_THAT(output, ::testing::Not(HasSubstr(english))) << test.name << ": English left";
    }
  }
}

TEST_F(StationTest, AFileReadLenientlyIsRefusedInItsRowAsWriteRefusesItUnlessTold) {
  const std::string shortFile = WriteBytes("short.tkr", "01\n");
  // The plan names the file without a folder and it is found beside the plan, not in the folder
  // the process runs in.
  WriteBytes("plan.csv", "location,file\nFlur,short.tkr\n");
  Bus("switch 0x40 memory " + kZero);
  struct Refusing {
    std::vector<std::string> command;
    bool inItsRow;  // the file is the plan's, so its row and column are named
  };
  // The same short file by three ways: a check of the plan, a run of the plan, and the file given
  // directly, where there is no row to name.
  const Refusing refusing[] = {{{"plan", "check", plan_}, true},
                               {{"provision", plan_, "--next"}, true},
                               {{"provision", shortFile, "--loop", "--count", "1"}, false}};
  for (const Refusing& test : refusing) {
    std::vector<std::string> command = {"--kit", "sim", "--lang", "en"};
    command.insert(command.end(), test.command.begin(), test.command.end());
    const Tkr20Run refused = Run(command);
    EXPECT_EQ(8, refused.code) << test.command[1] << "\n" << refused.err;
    EXPECT_THAT(refused.err, HasSubstr("can only be read leniently")) << test.command[1];
    EXPECT_THAT(refused.err, HasSubstr("give --lenient")) << test.command[1];
    if (test.inItsRow) {
      EXPECT_THAT(refused.err, HasSubstr("row 2, column file: the file ")) << test.command[1];
    }
  }
  // Covers all three refusals, since they share one simulator. It has to stand before the lenient
  // run, which does open the dongle.
  EXPECT_EQ(0, sim_->Counts().opens) << "nothing refused touches the dongle";

  const Tkr20Run forced = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--next", "--lenient"});
  EXPECT_EQ(0, forced.code) << forced.err;
  EXPECT_THAT(forced.err, HasSubstr("warning: "));
  // The lenient run's line is the only one, so the refused runs left nothing in the journal.
  EXPECT_EQ(std::vector<std::string>{"Flur verified"}, Results());
}

TEST_F(StationTest, AuditComparesTheSwitchWithTheRow) {
  Bus("switch 0x40 memory " + kZero);
  Tkr20Run audit = Run({"--kit", "sim", "--lang", "en", "audit", plan_, "--location", "Keller"});
  // The switch still holds the zero block. A difference ends with 1, and standard output lists the
  // fields that differ.
  EXPECT_EQ(1, audit.code) << audit.err;
  EXPECT_THAT(audit.out, HasSubstr("1A Mode:"));
  ASSERT_EQ(0, Run({"--kit", "sim", "provision", plan_, "--location", "Keller"}).code);
  audit = Run({"--kit", "sim", "audit", plan_, "--location", "Keller", "--json"});
  EXPECT_EQ(0, audit.code) << audit.err;
  EXPECT_EQ(true, nlohmann::json::parse(audit.out)["equal"]);
}

TEST_F(StationTest, AFileInTheLoopGoesToEverySwitchAndItsOwnJournal) {
  Bus(OneAfterAnother({2, 4}));
  ConfigBlock block{};
  // The block must differ from the zero block the switches arrive with, or they would count as
  // configured already and not be written.
  block[kRockerByteIndex] = 1;
  const std::string file = WriteTkr("line.tkr", block);
  const Tkr20Run run = Run({"--kit", "sim", "provision", file, "--loop", "--count", "2"});
  EXPECT_EQ(0, run.code) << run.err;
  // The journal takes its name from the source, so line.tkr gets line.journal.csv and the plan's
  // journal is not involved.
  const auto journal = provision::ListJournal(ReadBytes(Path("line.journal.csv")));
  // Stops the test on any other size, because the next line takes the second entry.
  ASSERT_EQ(2u, journal.size());
  EXPECT_EQ(std::optional<ConfigBlock>(block), journal[1].after);
}

// What the journal may not be: the run's own source, a file the plan names,
// any of them through a link, or a file that is no journal. Each is
// refused before the dongle is opened, and left as it was.
TEST_F(StationTest, AFileThatIsNoJournalIsRefusedBeforeTheDongleIsOpened) {
  const std::string file = WriteTkr("flur.tkr", ConfigBlock{});
  WriteBytes("named.csv", "location,file\nFlur,flur.tkr\n");
  WriteBytes("foreign.csv", "Ort;Wippen\nFlur;2\n");
  // The link has another path but leads to the same file, so comparing the paths as text would not
  // be enough to refuse it.
  std::filesystem::create_symlink(Path("plan.csv"), Path("link.csv"));
  // The first four cases are refused for what the file is to this run, the last two for what its
  // first line says. The fifth uses the same .tkr file as the third and fourth, but its plan does
  // not name it, so its content has to give it away.
  const struct {
    std::string_view name;
    std::vector<std::string> source;  // after "provision"
    std::string journal;
    std::string says;
  } cases[] = {
      {"the plan itself", {plan_, "--next"}, plan_, "is the plan " + plan_ + " itself"},
      {"the plan through a link", {plan_, "--next"}, Path("link.csv"), "is the plan " + plan_ + " itself"},
      {"the .tkr file of the run", {file, "--loop", "--count", "1"}, file, "is the file " + file + " that this run"},
      {"a file the plan names", {Path("named.csv"), "--next"}, file, "that row 2 of the plan names"},
      {"a .tkr file beside", {plan_, "--next"}, file, "its first line is '"},
      {"a foreign CSV", {plan_, "--next"}, Path("foreign.csv"), "its first line is 'Ort;Wippen'"},
  };
  for (const auto& test : cases) {
    const std::string before = ReadBytes(test.journal);
    std::vector<std::string> arguments = {"--kit", "sim", "--lang", "en", "provision"};
    arguments.insert(arguments.end(), test.source.begin(), test.source.end());
    arguments.insert(arguments.end(), {"--journal", test.journal});
    const Tkr20Run run = Run(arguments);
    EXPECT_EQ(8, run.code) << test.name;
    EXPECT_THAT(run.err, HasSubstr(test.says)) << test.name;
    EXPECT_EQ(before, ReadBytes(test.journal)) << test.name;
  }
  EXPECT_EQ(0, sim_->Counts().opens) << "the dongle is not even opened";
  // This command only reads the journal, yet taking a foreign file for one would give a wrong
  // count of finished locations.
  const Tkr20Run check = Run({"--kit", "sim", "--lang", "en", "plan", "check", plan_, "--journal", file});
  EXPECT_EQ(8, check.code) << "plan check reads no foreign journal either";
  WriteBytes("noise.csv", std::string("\xFF\xFE\x01\x1B[2J\x80zz\n", 10));
  const Tkr20Run json = Run({"--kit", "sim", "provision", plan_, "--next", "--json", "--journal", Path("noise.csv")});
  EXPECT_EQ(8, json.code);
  const nlohmann::json error = nlohmann::json::parse(json.out);  // one line, and valid: the bytes are not shown raw
  EXPECT_THAT(error["error"]["message"].get<std::string>(), HasSubstr("its first line is '????[2J?zz'"));
  EXPECT_EQ(std::string::npos, json.out.find("\n  ")) << "one line";
}

#ifndef _WIN32
// A small file system of the test's own, in its folder.
class MountedFolder {
 public:
  MountedFolder(const std::string& path, const std::string& options) : path_(path) {
    std::filesystem::create_directories(path);
    // The folder has to exist before it can be a mount point. A refused mount is remembered rather
    // than thrown, so the test can ask Mounted and skip.
    mounted_ = ::mount("tkr20-test", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~MountedFolder() {
    // A lazy unmount succeeds even while a file in it is still open, so a failed test does not
    // leave the folder busy.
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  // Changes the mount rather than asking about it: it remounts read-only, for good, and returns
  // whether that worked. The kernel refuses while a file is open for writing there.
  bool ReadOnly() const { return ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

 private:
  std::string path_;
  bool mounted_ = false;
};

TEST_F(StationTest, AJournalThatCannotBeWrittenLeavesTheSwitchUntouched) {
  const std::string folder = Path("fs");
  MountedFolder mounted(folder, "size=16k");
  if (!mounted.Mounted()) GTEST_SKIP() << "no tmpfs mount here (needs root, as CI runs)";
  // Full: a filler takes every block.
  std::string filler(4096, 'x');
  {
    // The inner block closes the stream, so the filler is on the file system before the first run.
    std::ofstream fill(folder + "/filler", std::ios::binary);
    // Sixteen pieces of 4096 bytes are 64 KiB against a limit of 16 KiB, so the writing ends with
    // no block free.
    for (int i = 0; i < 16; ++i) fill << filler;
  }
  const struct {
    std::string_view name;
    std::string journal;
    std::string says;
  } cases[] = {
      {"a full disk", folder + "/full.journal.csv", "not enough space"},
      {"a missing folder", Path("missing/plan.journal.csv"), "not found"},
  };
  for (const auto& test : cases) {
    const Tkr20Run run = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--next", "--journal", test.journal});
    EXPECT_EQ(8, run.code) << test.name;
    EXPECT_THAT(run.err, HasSubstr("nothing was touched")) << test.name;
    EXPECT_THAT(run.err, HasSubstr(test.says)) << test.name << "\n" << run.err;
  }
  // With space free again, the read-only mount is the one reason left for the next two refusals.
  std::filesystem::remove(folder + "/filler");
  // Has to come before the remount. It gives one journal that exists and cannot be extended,
  // beside one that cannot be created.
  WriteBytes("fs/old.journal.csv", "");
  ASSERT_TRUE(mounted.ReadOnly());
  for (const std::string& journal : {folder + "/old.journal.csv", folder + "/new.journal.csv"}) {
    const Tkr20Run run = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--next", "--journal", journal});
    EXPECT_EQ(8, run.code) << journal;
    EXPECT_THAT(run.err, HasSubstr("cannot be written")) << journal;
  }
  EXPECT_EQ(0, sim_->Counts().opens) << "the dongle is not even opened";
  // This test never calls Bus, so the switch is the one from the base fixture.
  EXPECT_EQ(DefaultBlock(), SwitchBlock()) << "the switch keeps what it held";
}

// The disk fills up between the check and the line: the tool says what the
// switch holds, exits 8, and leaves no part of the line.
TEST_F(StationTest, AJournalLineThatFailsAfterTheWriteIsSaidAndLeavesNoTornLine) {
  Bus(OneAfterAnother({2, 4}));
  ASSERT_EQ(0, Run({"--kit", "sim", "provision", plan_, "--next"}).code);
  // The length with one complete line; the failed second line must bring the file back to exactly
  // this.
  const std::uintmax_t size = std::filesystem::file_size(Path("plan.journal.csv"));
  sim_->SetMemory(0x40, {});
  // The limit holds for the whole process, the test program included, so the old one is kept and
  // set again as soon as the run returns.
  rlimit unlimited{};
  ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &unlimited));
  // Lowered at the block write, when the check of the journal has already passed. The hard limit
  // stays unlimited, so the soft one can be raised again.
  sim_->OnRequest([size](sim::Operation operation, int) {
    if (operation != sim::Operation::kBlockWrite) return;
    const rlimit full{size + 10, RLIM_INFINITY};  // room for ten bytes of the line
    ::setrlimit(RLIMIT_FSIZE, &full);
  });
  // The limit's signal (SIGXFSZ) is the tool's to keep from ending it.
  const Tkr20Run run = Run({"--kit", "sim", "--lang", "en", "provision", plan_, "--loop", "--json"});
  ::setrlimit(RLIMIT_FSIZE, &unlimited);
  EXPECT_EQ(8, run.code) << run.err;
  EXPECT_THAT(run.err, HasSubstr("the switch at 0x40 is written and verified, but the journal "));
  std::istringstream lines(run.out);
  std::vector<std::string> events;
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json event = nlohmann::json::parse(line);  // JSON Lines, the error too
    // A reason is appended to its event, giving "stopped:journal". The error line has no event
    // name and is therefore tested for first.
    events.push_back(event.contains("error") ? "error" : event["event"].get<std::string>() +
                                                             (event.contains("reason") ? ":" + event["reason"].get<std::string>() : ""));
  }
  // "verified" comes before the stop: the switch is finished by the time its line fails, which is
  // what the message has to tell the operator.
  EXPECT_EQ((std::vector<std::string>{"waiting", "found", "written", "verified", "stopped:journal", "error"}), events);
  EXPECT_EQ(size, std::filesystem::file_size(Path("plan.journal.csv"))) << "no part of the line stays";
}
#endif

// A stop (SIGTERM, as a service manager or a closing terminal sends) during
// the write of any command that writes a switch ends it only after the
// verification and the journal line, with the code of the work done.
TEST_F(StationTest, SigtermDuringAWriteEndsAfterTheSwitchIsFinished) {
  const std::string file = WriteTkr("a.tkr", DefaultBlock());
  const struct {
    std::string_view name;
    std::vector<std::string> arguments;  // after "--kit sim --lang en"
    // The write command keeps no journal; its finished switch shows in the verification read
    // alone.
    bool journalled;
  } cases[] = {
      {"provision --next", {"provision", plan_, "--next"}, true},
      {"provision --location", {"provision", plan_, "--location", "Keller"}, true},
      {"provision --loop", {"provision", plan_, "--loop"}, true},
      {"write", {"write", file}, false},
  };
  for (const auto& test : cases) {
    std::filesystem::remove(Path("plan.journal.csv"));
    // A second switch is scheduled, so a loop that ignored the stop would go on to it and add a
    // second line.
    Bus(OneAfterAnother({2, 4}));
    sim_->OnRequest([](sim::Operation operation, int) {
      if (operation == sim::Operation::kBlockWrite) std::raise(SIGTERM);
    });
    std::vector<std::string> arguments = {"--kit", "sim", "--lang", "en"};
    arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
    const Tkr20Run run = Run(arguments);
    EXPECT_EQ(0, run.code) << test.name << "\n" << run.err;
    EXPECT_EQ(2, sim_->Counts().Of(sim::Operation::kBlockRead)) << test.name << ": the write was verified";
    EXPECT_THAT(run.out + run.err, HasSubstr("Stopped")) << test.name << ": the stop is said";
    if (test.journalled) {
      EXPECT_EQ(1u, Results().size()) << test.name;
    }
  }
}

}  // namespace
}  // namespace tkr::test
