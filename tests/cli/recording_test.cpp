// --record and --kit replay:FILE through the console tool: every golden
// recording of tests/recordings/ replays with the outcome it was made with,
// a run that goes otherwise stops at the first call that differs, and a
// recording made here replays into the same output.
#include <gmock/gmock.h>

#include "tkr20_fixture.h"

namespace tkr::test {
namespace {

using ::testing::HasSubstr;

// Golden recordings are read in place from the folder TKR_RECORDINGS_DIR names; what a test
// records or alters itself goes to Path() in the test's own folder, so the golden files are not
// overwritten.
std::string Recording(const std::string& name) { return std::string(TKR_RECORDINGS_DIR) + "/" + name; }

// One run of the tool against a recording. An empty out or err matches whatever was printed,
// because every string contains the empty one: it means "not checked", not "nothing printed".
struct ReplayCase {
  const char* recording;
  std::vector<std::string> arguments;
  int code;
  const char* out;  // expected in stdout
  const char* err;  // expected in stderr
};

class RecordingTest : public Tkr20Test {};

TEST_F(RecordingTest, EveryGoldenRecordingReplaysAsItWasMade) {
  const std::string block = "\"block\": \"000000347E000000000000000000000000FFFF850A000000000000000000000000\"";
  // write-verify.tkr has to keep the bytes its recording was made with: a replay compares what is
  // written, so another block would stop the run at the block write. An empty bus and a device of
  // another type both end with 5, a dongle lost during the read with 6.
  const std::vector<ReplayCase> cases = {
      {"connect-read.jsonl", {"read", "--json"}, 0, "\"address\": \"0x40\"", ""},
      {"doctor.jsonl", {"doctor"}, 0, "ok\tbus scan: 1 device(s) answer\n\t0x40\t13\tTKR20\n", ""},
      {"write-verify.jsonl", {"write", Recording("write-verify.tkr")}, 0, "Written and verified: switch at 0x40", ""},
      {"empty-bus.jsonl", {"scan"}, 5, "address\ttype\tdevice\n", "no device answers on the I2C bus"},
      {"other-type.jsonl", {"read"}, 5, "", "the device at 0x40 is of type 7, not a TKR20"},
      {"unplugged-during-read.jsonl", {"read"}, 6, "",
       "reading the configuration of the switch at 0x40 failed: the dongle was unplugged"},
  };
  for (const ReplayCase& replay : cases) {
    std::vector<std::string> arguments = {"--lang", "en", "--kit", "replay:" + Recording(replay.recording)};
    arguments.insert(arguments.end(), replay.arguments.begin(), replay.arguments.end());
    const Tkr20Run run = Run(arguments);
    EXPECT_EQ(replay.code, run.code) << replay.recording << ": " << run.err;
    EXPECT_THAT(run.out, HasSubstr(replay.out)) << replay.recording;
    EXPECT_THAT(run.err, HasSubstr(replay.err)) << replay.recording;
    // A replay that departs from its recording exits with 6 too, the code the unplugged case
    // expects, so the exit code alone would not tell the two apart.
    EXPECT_THAT(run.err, Not(HasSubstr("differs from the recording"))) << replay.recording;
  }
  // The block needs a run of its own, as a ReplayCase has room for one stdout text and
  // connect-read.jsonl uses it for the address.
  EXPECT_THAT(Run({"--kit", "replay:" + Recording("connect-read.jsonl"), "read", "--json"}).out, HasSubstr(block))
      << "the simulator's default block";
}

// Each case pairs a readable recording with a command that makes other calls, or fewer. All expect
// 6, so it is the message, with the call's number and both sides, that shows where the replay
// stopped. Stdout is not checked here.
TEST_F(RecordingTest, TheFirstCallThatDiffersStopsTheCommand) {
  const std::string other = WriteTkr("other.tkr", DefaultBlock());
  // One close more than read makes, so a recorded call is left over when the command ends. The
  // message is expected to count it as call 398, not as the 113 in the added line's own field.
  WriteBytes("longer.jsonl", ReadBytes(Recording("connect-read.jsonl")) +
                                 "{\"call\":113,\"function\":\"close\",\"handle\":1,\"result\":0}\n");
  const std::vector<ReplayCase> cases = {
      // scan goes on probing where read reads the type of the switch at 0x40.
      {"connect-read.jsonl", {"scan"}, 6, "",
       "tkr20: call 391 differs from the recording: recorded productId h1, this run close h1\n"},
      // Other bytes written: the block write differs.
      {"write-verify.jsonl", {"write", other}, 6, "",
       "call 398 differs from the recording: recorded write h1 pipe 1 len 64: 02 E3 40 08 00 34"},
      // --address probes that address first.
      {"connect-read.jsonl", {"read", "--address", "0x40"}, 6, "",
       "call 5 differs from the recording: recorded write h1 pipe 1 len 64: 03 02 02, this run write h1 pipe 1 len "
       "64: 03 02 40\n"},
      // The command ends before the recording does.
      {"longer.jsonl", {"read"}, 6, "",
       "call 398 differs from the recording: recorded close h1, this run nothing (the command ended)\n"},
  };
  for (const ReplayCase& replay : cases) {
    // A file in the test's folder wins over a golden one of the same name: longer.jsonl is found
    // there, connect-read.jsonl is not and comes from the golden folder.
    const std::string file = std::filesystem::exists(Path(replay.recording)) ? Path(replay.recording)
                                                                               : Recording(replay.recording);
    std::vector<std::string> arguments = {"--lang", "en", "--kit", "replay:" + file};
    arguments.insert(arguments.end(), replay.arguments.begin(), replay.arguments.end());
    const Tkr20Run run = Run(arguments);
    EXPECT_EQ(replay.code, run.code) << replay.recording << ": " << run.err;
    EXPECT_THAT(run.err, HasSubstr(replay.err)) << replay.recording;
  }
}

TEST_F(RecordingTest, ARecordingMadeHereReplaysIntoTheSameOutput) {
  Bus("switch 0x40; switch 0x60 type 7");
  const Tkr20Run recorded = Run({"--kit", "sim", "--record", Path("scan.jsonl"), "scan", "--json"});
  ASSERT_EQ(0, recorded.code) << recorded.err;
  const std::string text = ReadBytes(Path("scan.jsonl"));
  // Position 0 requires the header to open the file with its fields in this order. The text stops
  // before the platform's value, which depends on the machine.
  EXPECT_EQ(0u, text.find("{\"format\":\"tkr20-recording\",\"kit\":\"sim\",\"platform\":"));
  EXPECT_THAT(text, HasSubstr("\"productId\":\"0x1503\",\"schema\":1"));

  sim_.reset();  // the replay alone answers
  const Tkr20Run replayed = Run({"--kit", "replay:" + Path("scan.jsonl"), "scan", "--json"});
  EXPECT_EQ(0, replayed.code) << replayed.err;
  // Neither run names a language or differs in its command beyond the kit and --record, so the
  // whole JSON output can be compared.
  EXPECT_EQ(recorded.out, replayed.out);
}

TEST_F(RecordingTest, AnUnreadableRecordingIsRefusedNamingLineAndFieldInTheUsersLanguage) {
  // Left without its closing brace, so that a case can add a schema field before closing it, or
  // close it at once to leave the schema out.
  const std::string header =
      "{\"format\":\"tkr20-recording\",\"kit\":\"sim\",\"platform\":\"linux\",\"version\":\"1.0.0\"";
  const std::string golden = ReadBytes(Recording("connect-read.jsonl"));
  // The reply of call 6 (a probe's read) cut to two bytes, its result left at 64.
  std::string shortReply = golden;
  // The search text's first 12 characters are the key, the colon and the opening quote, so reply +
  // 12 is where the hex digits begin and the next quote found is the closing one. The + 1 takes
  // that quote into the replaced part.
  const std::size_t reply = shortReply.find("\"received\":\"03800000");
  shortReply.replace(reply, shortReply.find('"', reply + 12) - reply + 1, "\"received\":\"0380\"");
  struct Case {
    std::string file;
    const char* english;
    const char* german;
  };
  const std::vector<Case> cases = {
      {Path("missing.jsonl"), " cannot be read (the file or a folder on its path was not found)",
       " kann nicht gelesen werden (die Datei oder ein Ordner auf ihrem Pfad wurde nicht gefunden)"},
      {WriteBytes("empty.jsonl", ""), " cannot be read: it is empty; a recording starts with its header line",
       " ist nicht lesbar: sie ist leer; eine Aufzeichnung beginnt mit ihrer Kopfzeile"},
      {WriteBytes("other.jsonl", "{\"format\":\"something else\"}\n"),
       " cannot be read: line 1: not a tkr20 recording (its field 'format' is not tkr20-recording)",
       " ist nicht lesbar: Zeile 1: keine Aufzeichnung von tkr20 (ihr Feld 'format' ist nicht tkr20-recording)"},
      {WriteBytes("schema2.jsonl", header + ",\"schema\":2}\n"),
       " cannot be read: line 1, field 'schema': schema 2, where this version reads schema 1 only",
       " ist nicht lesbar: Zeile 1, Feld 'schema': Schema 2, diese Version liest nur Schema 1"},
      {WriteBytes("noschema.jsonl", header + "}\n"), " cannot be read: line 1, field 'schema': missing",
       " ist nicht lesbar: Zeile 1, Feld 'schema': fehlt"},
      {WriteBytes("short.jsonl", shortReply),
       " cannot be read: line 7, field 'received': holds 2 bytes where 'result' says 64",
       " ist nicht lesbar: Zeile 7, Feld 'received': enthält 2 Bytes, wo 'result' 64 angibt"},
      {WriteBytes("type.jsonl", golden.substr(0, golden.find('\n') + 1) + "{\"call\":\"one\",\"function\":\"open\"}\n"),
       " cannot be read: line 2, field 'call': not a whole number in range",
       " ist nicht lesbar: Zeile 2, Feld 'call': keine ganze Zahl im zulässigen Bereich"},
      {WriteBytes("broken.jsonl", golden.substr(0, 400) + "\n"), " cannot be read: line 4: not a JSON object",
       " ist nicht lesbar: Zeile 4: kein JSON-Objekt"},
  };
  for (const Case& test : cases) {
    for (const auto& [language, expected] : {std::pair{"en", test.english}, std::pair{"de", test.german}}) {
      const Tkr20Run run = Run({"--lang", language, "--kit", "replay:" + test.file, "read"});
      EXPECT_EQ(8, run.code) << test.file;
      EXPECT_THAT(run.err, HasSubstr(test.file + expected)) << language;
      // Exception texts of nlohmann::json carry this prefix; finding it would mean the parser's
      // own wording had reached the user.
      EXPECT_THAT(run.err, Not(HasSubstr("json.exception"))) << test.file;
      if (std::string(language) != "de") continue;
      std::string words = run.err;
      // The path goes first because names such as missing.jsonl and empty.jsonl contain words from
      // the list below. Field names like 'schema' stay the same in German, so the list leaves them
      // out.
      words.erase(words.find(test.file), test.file.size());
      for (const char* english : {"cannot", "line ", "field", "missing", "holds", "where", "empty", "number"}) {
        EXPECT_THAT(words, Not(HasSubstr(english))) << "English in German: " << run.err;
      }
    }
  }
}

TEST_F(RecordingTest, ARecordingThatCannotBeWrittenIsRefusedBeforeTheDongle) {
  const Tkr20Run run = Run({"--lang", "en", "--kit", "sim", "--record", Path("no/such/folder/r.jsonl"), "read"});
  EXPECT_EQ(8, run.code);
  EXPECT_THAT(run.err, HasSubstr("cannot be written"));
  // No kit call at all shows that the recording file is opened before the dongle, so a bad path
  // costs no access to the device.
  EXPECT_EQ(0, sim_->Counts().KitCalls());
}

}  // namespace
}  // namespace tkr::test
