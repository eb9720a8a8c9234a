// show, diff and set on .tkr files, help and version, and usage errors.
#include <nlohmann/json.hpp>

#include "tests/cli/tkr20_fixture.h"
#include "tkr_version.h"

namespace tkr::test {
namespace {

using Args = std::vector<std::string>;

TEST_F(Tkr20Test, ShowGoldenInBothLanguagesAndJson) {
  const std::string file = WriteTkr("default.tkr", DefaultBlock());
  EXPECT_EQ(Golden("show_default_de.txt"), Run({"show", file, "--lang", "de"}).out);
  EXPECT_EQ(Golden("show_default_en.txt"), Run({"show", file, "--lang", "en"}).out);
  // show and read share one JSON form: dropping the address and adding the source turns the
  // device's golden text into the file's. nlohmann::json sorts its keys, so source lands in its
  // place and dump(2) can be compared as text.
  nlohmann::json expected = nlohmann::json::parse(Golden("read.json"));
  expected.erase("address");
  expected["source"] = file;
  EXPECT_EQ(expected.dump(2) + "\n", Run({"show", file, "--json"}).out);
}

TEST_F(Tkr20Test, ShowReadsStandardInput) {
  const std::vector<std::uint8_t> bytes = FormatTkrFile(DefaultBlock());
  const Tkr20Run run = Run({"show", "-", "--lang", "en"}, std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ(Golden("show_default_en.txt"), run.out);
}

TEST_F(Tkr20Test, ShowReadsAFileSavedAsUtf8) {
  // As an editor saves it: the same lines in 8-bit text.
  const std::vector<std::uint8_t> utf16 = FormatTkrFile(DefaultBlock());
  std::string text;
  // Each unit is two bytes, low byte first, so the even offsets give the text and the odd ones its
  // zero high bytes. This holds only while the file has no character above 0x7F, which UTF-8
  // writes in several bytes.
  for (std::size_t i = 0; i < utf16.size(); i += 2) text += static_cast<char>(utf16[i]);
  const Tkr20Run run = Run({"show", WriteBytes("utf8.tkr", text), "--lang", "en"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ(Golden("show_default_en.txt"), run.out);
}

TEST_F(Tkr20Test, ShowMarksRockerTwoOfAOneRockerSwitch) {
  ConfigBlock block = DefaultBlock();
  block[kRockerByteIndex] = 1;
  // The low four bits are the mode, the high four the scene: 0x35 is mode 5, jump-scenes, with 3
  // as its highest scene.
  block[FunctionByteIndex(0)] = 0x05 | 0x30;  // 1A jumps through scenes 0..3
  block[AddressByteIndex(0)] = 0x0B;           // device 5
  block[FunctionByteIndex(1)] = 0x02;          // 1B dims with one button, all devices
  block[AddressByteIndex(1)] = 0xFF;
  EXPECT_EQ(Golden("show_one_rocker_de.txt"), Run({"show", WriteTkr("one.tkr", block), "--lang", "de"}).out);
}

TEST_F(Tkr20Test, DefaultLanguageFollowsTheLocaleVariables) {
  const std::string file = WriteTkr("default.tkr", DefaultBlock());
  environment_ = {{"LANG", "de_DE.UTF-8"}};
  EXPECT_EQ(Golden("show_default_de.txt"), Run({"show", file}).out);
  // LC_ALL outranks LANG, and the C locale means English; the last call shows that --lang outranks
  // both.
  environment_ = {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}};
  EXPECT_EQ(Golden("show_default_en.txt"), Run({"show", file}).out);
  EXPECT_EQ(Golden("show_default_de.txt"), Run({"show", file, "--lang", "de"}).out);
}

TEST_F(Tkr20Test, DiffPrintsTheFieldsThatDiffer) {
  ConfigBlock base = DefaultBlock();
  // Set before the copy, so that 2B differs between the files in its byte alone, 251 against 254,
  // and not in its percent.
  base[FunctionByteIndex(3)] = 251;      // 2B: 100 %
  ConfigBlock changed = base;
  // The default's 0x85 and this 0x84 both name group 2. With the low bit cleared, the function
  // byte is a level instead of mode and scene: 0x7E is 126, about half of 251.
  changed[AddressByteIndex(2)] = 0x84;   // 2A: group 2, selector 0: a direct level
  changed[FunctionByteIndex(2)] = 0x7E;  // 50 %
  changed[FunctionByteIndex(3)] = 254;   // 2B: still 100 %, yet another byte
  changed[FunctionByteIndex(9)] = 0x99;  // a carried slot
  const std::string a = WriteTkr("a.tkr", base);
  const std::string b = WriteTkr("b.tkr", changed);
  const Tkr20Run run = Run({"diff", a, b, "--lang", "en"});
  EXPECT_EQ(1, run.code) << run.err;
  EXPECT_EQ(Golden("diff_en.txt"), run.out);
  const Tkr20Run json = Run({"diff", a, b, "--json"});
  EXPECT_EQ(1, json.code);
  EXPECT_EQ(Golden("diff.json"), json.out);

  // Slots 2 and 3 hold the same bytes in both files; the two lines about 2A and 2B come from the
  // rocker byte alone.
  ConfigBlock oneRocker = base;
  oneRocker[kRockerByteIndex] = 1;
  EXPECT_EQ("rockers: 2 rockers -> 1 rocker\n2A in use -> no meaning with one rocker\n"
            "2B in use -> no meaning with one rocker\n",
            Run({"diff", a, WriteTkr("one.tkr", oneRocker), "--lang", "en"}).out);

  const Tkr20Run equal = Run({"diff", a, WriteTkr("same.tkr", base)});
  EXPECT_EQ(0, equal.code);
  EXPECT_EQ("", equal.out);
  EXPECT_EQ("{\n  \"differences\": [],\n  \"equal\": true,\n  \"schema\": 1\n}\n", Run({"diff", a, a, "--json"}).out);
}

TEST_F(Tkr20Test, DiffJsonOfASideThatStartsFollowingNamesItsASide) {
  const std::string a = WriteTkr("a.tkr", DefaultBlock());
  const std::string b = WriteTkr("b.tkr", DefaultBlock());
  // A two-button mode takes both keys of the rocker, so this edit of 2A also makes 2B follow it in
  // b. In a, 2B stands alone, hence the null below. The check with back() needs the follows entry
  // to be the last of the list.
  ASSERT_EQ(0, Run({"set", b, "2A", "mode=on-off-2-button"}).code);
  const nlohmann::json differences = nlohmann::json::parse(Run({"diff", a, b, "--json"}).out)["differences"];
  EXPECT_EQ(nlohmann::json::parse(R"({"a": null, "b": "2A", "field": "follows", "side": "2B"})"),
            differences.back());
}

TEST_F(Tkr20Test, DiffAgainstTheDeviceReadsItOnce) {
  const std::string a = WriteTkr("a.tkr", DefaultBlock());
  EXPECT_EQ(0, Run({"diff", a, "device", "--kit", "sim"}).code);
  // Drops the read of the call before, so that the count below belongs to one diff, in which a
  // single block read has to serve both sides.
  sim_->ClearLog();
  EXPECT_EQ(0, Run({"diff", "device", "device", "--kit", "sim"}).code);
  EXPECT_EQ(1, sim_->Counts().Of(sim::Operation::kBlockRead));
  ConfigBlock b = DefaultBlock();
  // Scene 5 in the high four bits, mode 4, go-to-scene, in the low ones; the default has scene 3
  // there, so one field differs.
  b[FunctionByteIndex(2)] = 0x54;  // scene 5
  const Tkr20Run run = Run({"diff", "device", WriteTkr("b.tkr", b), "--kit", "sim", "--lang", "de"});
  EXPECT_EQ(1, run.code);
  EXPECT_EQ("2A Szene: Gehe zu 3 -> Gehe zu 5\n", run.out);
  EXPECT_EQ(3, Run({"diff", a, "device", "--kit", "linux", "--dongle", "NOSUCHDONGLE"}).code);
  const std::vector<std::uint8_t> bytes = FormatTkrFile(b);
  // Standard input can be read through only once, so both sides must share that reading; a second
  // one would find the stream at its end.
  EXPECT_EQ(0, Run({"diff", "-", "-"}, std::string(bytes.begin(), bytes.end())).code);
  EXPECT_EQ(1, Run({"diff", "-", a}, std::string(bytes.begin(), bytes.end())).code);
}

// set: each edit, encoded as the transfer encodes it, only where it reaches.
TEST_F(Tkr20Test, SetEditsTheFileByThePanelRules) {
  // Worked bytes: device N is 2N + 1, so 63 gives 0x7F; group N is 0x80 + 2N + 1, so group 0 gives
  // 0x81. direct-level clears the low bit, so group 3 gives 0x86 there. The function byte is scene
  // * 16 + mode, scene 15 in mode 4 giving 0xF4, or the level itself, 70 % giving 0xB0. Naming a
  // mode resets the scene: 2A starts with scene 3, yet mode=go-to-scene alone expects 0x04.
  const struct {
    Args edit;
    std::size_t slot;  // the slot whose bytes change (kSlotCount: none)
    std::uint8_t address;
    std::uint8_t function;
    std::uint8_t rockerByte;
  } cases[] = {
      {{"2B", "mode=direct-level", "level=70", "address=group:3"}, 3, 0x86, 0xB0, 0},
      {{"2b", "level=100%"}, 3, 0x0A, 251, 0},
      {{"2A", "scene=15"}, 2, 0x85, 0xF4, 0},
      {{"2A", "mode=jump-scenes", "scene=1"}, 2, 0x85, 0x15, 0},
      {{"2A", "mode=3", "address=device:63"}, 2, 0x7F, 0x03, 0},
      {{"1A", "address=all"}, 0, 0xFF, 0x00, 0},
      {{"1A", "mode=deadman", "address=group:0"}, 0, 0x81, 0x06, 0},
      {{"rockers=1"}, kSlotCount, 0, 0, 1},
      {{"2A", "rockers=2", "mode=go-to-scene"}, 2, 0x85, 0x04, 0},
  };
  for (const auto& c : cases) {
    const std::string file = WriteTkr("a.tkr", DefaultBlock());
    Args args{"set", file};
    args.insert(args.end(), c.edit.begin(), c.edit.end());
    const Tkr20Run run = Run(args);
    const std::string name = ::testing::PrintToString(c.edit);
    ASSERT_EQ(0, run.code) << name << ": " << run.err;
    EXPECT_EQ("", run.out + run.err) << name;
    // The default block with just this case's bytes replaced; comparing whole blocks also catches
    // a write to a neighbouring slot.
    ConfigBlock expected = DefaultBlock();
    expected[kRockerByteIndex] = c.rockerByte;
    if (c.slot < kSlotCount) {
      expected[AddressByteIndex(c.slot)] = c.address;
      expected[FunctionByteIndex(c.slot)] = c.function;
    }
    EXPECT_EQ(expected, BlockOfFile(file)) << name;
  }
}

TEST_F(Tkr20Test, SetOnASideAMakesItsBSideFollowOrStopFollowing) {
  const std::string file = WriteTkr("a.tkr", DefaultBlock());
  ASSERT_EQ(0, Run({"set", file, "2A", "mode=on-off-2-button"}).code);
  ConfigBlock block = BlockOfFile(file);
  // In the file a following B side holds the same address and function bytes as its A side. The
  // 0x01 below is mode 1 with no scene in the high bits.
  EXPECT_EQ(block[AddressByteIndex(2)], block[AddressByteIndex(3)]);
  EXPECT_EQ(block[FunctionByteIndex(2)], block[FunctionByteIndex(3)]);
  EXPECT_EQ(0x01, block[FunctionByteIndex(3)]);
  EXPECT_NE(std::string::npos, Run({"show", file, "--lang", "en"}).out.find("Rocker 2 - B\n  follows Rocker 2 - A\n"));
}

TEST_F(Tkr20Test, SetLeavesTheOtherSidesBytesAlone) {
  ConfigBlock block = DefaultBlock();
  // 251 and 254 both read as 100 %, so decoding and encoding every side again would change this
  // byte unnoticed. That it stays 254 shows that an edit of 1A does not rewrite 2B.
  block[FunctionByteIndex(3)] = 254;  // 2B: a level the panels would write back as 251
  const std::string file = WriteTkr("a.tkr", block);
  ASSERT_EQ(0, Run({"set", file, "1A", "address=group:4"}).code);
  const ConfigBlock edited = BlockOfFile(file);
  EXPECT_EQ(254, edited[FunctionByteIndex(3)]);
  EXPECT_EQ(0x89, edited[AddressByteIndex(0)]);
}

// Every kind of bad value: exit 2, a message naming the field, the file unchanged.
TEST_F(Tkr20Test, SetRefusesBadValuesAndKeepsTheFile) {
  ConfigBlock oneRocker = DefaultBlock();
  oneRocker[kRockerByteIndex] = 1;
  const struct {
    Args edit;
    // The start of the message after the tool's name; a case may stop before its end, as the one
    // listing the modes does.
    const char* message;
    bool oneRocker;
  } cases[] = {
      {{"2A", "scene=16"}, "scene=16 is out of range: 0..15 for go-to-scene", false},
      {{"2A", "mode=jump-scenes", "scene=0"}, "scene=0 is out of range: 1..15 for jump-scenes", false},
      {{"2A", "scene=x"}, "scene=x: the scene is a number", false},
      {{"2B", "scene=3"}, "scene=3: the mode of 2B has no scene", false},
      {{"2B", "level=101"}, "level=101 is out of range: 0..100 (%)", false},
      {{"2B", "level=-1"}, "level=-1: the level is a number of percent 0..100", false},
      {{"2A", "level=50"}, "level=50: only the mode direct-level has a level", false},
      {{"2A", "address=device:64"}, "address=device:64 is out of range: device:0..63 or group:0..15", false},
      {{"2A", "address=group:16"}, "address=group:16 is out of range: device:0..63 or group:0..15", false},
      {{"2A", "address=somewhere"}, "address=somewhere: the address is all, device:N (0..63) or group:N (0..15)", false},
      {{"2B", "mode=dim-2-button"}, "mode=dim-2-button: 2B offers the modes 2 dim-1-button, 3 on-off-1-button", false},
      {{"2B", "mode=9"}, "mode=9: no such mode; the modes are 0 dim-2-button", false},
      {{"1B", "mode=deadman"}, "mode=deadman: 1B follows 1A, which is in a two-button mode; give 1A a one-button "
                              "mode first", false},
      {{"2A", "mode=deadman"}, "mode=deadman: 2A has no meaning on a one-rocker switch; add rockers=2", true},
      {{"rockers=3"}, "rockers=3 is out of range: 1 or 2", false},
      {{"mode=deadman"}, "mode=deadman needs a key side: name 1A, 1B, 2A or 2B before the fields", false},
      {{"3C", "mode=deadman"}, "'3C' is no FIELD=VALUE with a field rockers, mode, scene, level or address (nor a key "
                               "side 1A, 1B, 2A or 2B)", false},
      {{"2A", "colour=red"}, "'colour=red' is no FIELD=VALUE", false},
      {{"2A", "mode=deadman", "mode=go-to-scene"}, "the field mode is given twice", false},
      {{"2A"}, "no FIELD=VALUE given", false},
  };
  for (const auto& c : cases) {
    const std::string file = WriteTkr("a.tkr", c.oneRocker ? oneRocker : DefaultBlock());
    const std::string before = ReadBytes(file);
    Args args{"set", file};
    args.insert(args.end(), c.edit.begin(), c.edit.end());
    const Tkr20Run run = Run(args);
    const std::string name = ::testing::PrintToString(c.edit);
    EXPECT_EQ(2, run.code) << name;
    // rfind from position 0 can match only at the start, so nothing may come before the message;
    // the count of newlines then holds it to one line.
    EXPECT_EQ(0u, run.err.rfind(std::string("tkr20: ") + c.message, 0)) << name << ": " << run.err;
    EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << name << ": " << run.err;
    // Raw bytes, not decoded blocks, so that even the same settings written in another layout
    // would fail.
    EXPECT_EQ(before, ReadBytes(file)) << name;
  }
}

TEST_F(Tkr20Test, FileFailuresAreExitEight) {
  // Two lines of UTF-16, low byte first: 00 and FE. The length is given because a C string would
  // end at the first NUL, and the literals are split because \0 followed by the digit 0 would be
  // read as one octal escape.
  const std::string refused = WriteBytes("bad.tkr", std::string("0\0" "0\0\n\0" "F\0" "E\0\n\0", 12));
  const struct {
    Args args;
    const char* message;
  } cases[] = {
      {{"show", Path("missing.tkr")}, "cannot be read ("},
      {{"show", refused}, "was refused: line 2 has no second value"},
      {{"diff", refused, refused}, "was refused"},
      {{"show", WriteBytes("binary.tkr", std::string("\x7F\x45\x4C\x46\x02\x01\x01\x00\n", 9))}, "was refused"},
      {{"set", Path("missing.tkr"), "rockers=1"}, "cannot be read ("},
      {{"set", refused, "rockers=1"}, "was refused"},
  };
  for (const auto& c : cases) {
    const Tkr20Run run = Run(c.args);
    EXPECT_EQ(8, run.code) << c.args[0];
    EXPECT_NE(std::string::npos, run.err.find(c.message)) << run.err;
  }
  EXPECT_EQ(8, Run({"show", "-"}, std::string("0\0" "0\0\n\0" "F\0" "E\0\n\0", 12)).code);
}

TEST_F(Tkr20Test, UsageErrorsAreExitTwo) {
  // Arguments are judged before files or devices: diff with one side gives 2 and not the 8 of an
  // unreadable file, and the read cases need no simulator. Refused as addresses are an odd one
  // (0x41), one beyond a byte (256) and 0.
  const Args cases[] = {
      {},
      {"bogus"},
      {"show"},
      {"scan", "--kit", "usb"},
      {"scan", "--lang", "fr"},
      {"read", "--address", "0x41"},
      {"read", "--address", "256"},
      {"read", "--address", "0"},
      {"write"},
      {"diff", "a.tkr"},
      {"read", "--json", "-o", "x.tkr"},
      {"read", "-o", ""},
      {"scan", "--frobnicate"},
  };
  for (const Args& args : cases) {
    const Tkr20Run run = Run(args);
    EXPECT_EQ(2, run.code) << ::testing::PrintToString(args);
    EXPECT_EQ(0u, run.err.rfind("tkr20: ", 0)) << run.err;
    EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << "one line: " << run.err;
  }
}

// The window's words for the cause, in English whatever the system's language.
TEST_F(Tkr20Test, FileFailuresNameTheCauseInTheWindowsWords) {
  EXPECT_EQ("tkr20: the file " + Path("missing.tkr") + " cannot be read (the file or a folder on its path was not "
            "found); check the name and the folder\n",
            Run({"show", Path("missing.tkr")}).err);
  // The target is an existing folder, so the write fails even for root, whom missing permissions
  // would not stop. The simulated read before it succeeds.
  EXPECT_EQ("tkr20: the file " + dir_.string() + " cannot be written (the name belongs to a folder, a device or "
            "something else that is not an ordinary file); choose another folder or file name\n",
            Run({"read", "--kit", "sim", "-o", dir_.string()}).err);
}

TEST_F(Tkr20Test, OutputThatCannotBeWrittenIsExitEight) {
  // Without a buffer the stream is bad from the start and insertions fail without throwing, so the
  // tool has to look at the stream's state to notice.
  std::ostream lost(nullptr);  // as a full disk: every write fails
  std::ostringstream err;
  std::istringstream in;
  cli::Context context{lost, err, in};
  EXPECT_EQ(8, cli::RunTkr20({"show", WriteTkr("a.tkr", DefaultBlock())}, context));
  EXPECT_EQ("tkr20: standard output cannot be written; check that the disk or pipe it goes to takes data\n", err.str());
}

TEST_F(Tkr20Test, HelpForEverySubcommandAndVersion) {
  const Tkr20Run help = Run({"--help"});
  EXPECT_EQ(0, help.code);
  for (const char* text : {"scan", "read", "write", "show", "diff", "set", "--kit", "--lang", "--trace", "Exit codes:",
                           "7  verification mismatch"}) {
    EXPECT_NE(std::string::npos, help.out.find(text)) << text;
  }
  for (const char* command : {"scan", "read", "write", "show", "diff", "set"}) {
    const Tkr20Run run = Run({command, "--help"});
    EXPECT_EQ(0, run.code) << command;
    EXPECT_NE(std::string::npos, run.out.find("Exit codes:")) << command;
  }
  const std::string set = Run({"set", "--help"}).out;
  // Each text must stand unbroken in the help, so the search works only while output that does not
  // go to a terminal is left unwrapped.
  for (const char* text : {"0 dim-2-button, 1 on-off-2-button, 2 dim-1-button, 3 on-off-1-button, 4 go-to-scene, "
                           "5 jump-scenes, 6 deadman, 7 direct-level",
                           "scene=N", "level=P", "address=ADDR", "rockers=1|2", "B sides offer modes 2..7"}) {
    EXPECT_NE(std::string::npos, set.find(text)) << text;
  }
  EXPECT_NE(std::string::npos, Run({"write", "--help"}).out.find("--dry-run"));
  const Tkr20Run version = Run({"--version"});
  EXPECT_EQ(0, version.code);
  EXPECT_EQ(std::string("tkr20 ") + TKR_VERSION_STRING + "\n", version.out);
}

}  // namespace
}  // namespace tkr::test
