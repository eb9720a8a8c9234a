// The console tool's conventions: files read leniently, -o -, options before
// or after the subcommand, tkr20 help, parse errors in its own words, JSON
// failures, two switches on the bus, and the language of its messages.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "tests/cli/tkr20_fixture.h"

namespace tkr::test {
namespace {

// Counts line ends, so a last line without one would not be counted.
std::size_t Lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// A file whose fourth line is not hex: read as 00 by the window's rules.
std::string LenientText() {
  std::string text = "00\n";
  for (int line = 0; line < 16; ++line) text += line == 2 ? "FF;zz\n" : "FF;00\n";
  return text;
}

// Runs each command twice on the same file, first leniently and then with --strict, to show that
// the rule is the same wherever a file is read.
TEST_F(Tkr20Test, LenientFilesWarnPerLineAndStrictRefuses) {
  const std::string file = WriteBytes("lenient.tkr", LenientText());
  const std::string shortFile = WriteBytes("short.tkr", "01\n");
  const std::string saved = WriteTkr("saved.tkr", DefaultBlock());
  const std::vector<std::vector<std::string>> commands = {
      {"show", file}, {"diff", file, saved}, {"report", file, "-o", Path("r.svg")}, {"set", file, "rockers=2"}};
  for (const auto& command : commands) {
    const Tkr20Run warned = Run(command);
    // diff exits with 1 when the files differ, as they do here; the other commands exit with 0.
    EXPECT_EQ(command[0] == "diff" ? 1 : 0, warned.code) << command[0] << ": " << warned.err;
    EXPECT_EQ("tkr20: warning: " + file + ", line 4: not two hex digits, read as FF;00\n", warned.err) << command[0];

    std::vector<std::string> strict = command;
    strict.push_back("--strict");
    // The lenient run of set has saved its change to the file, so the bad line has to be put back
    // before the strict run.
    WriteBytes("lenient.tkr", LenientText());
    const Tkr20Run refused = Run(strict);
    EXPECT_EQ(8, refused.code) << command[0];
    EXPECT_EQ(1u, Lines(refused.err)) << refused.err;
    EXPECT_NE(std::string::npos, refused.err.find("--strict refuses it")) << refused.err;
    // Matters most for set, which would otherwise write back values it had only assumed.
    EXPECT_EQ(LenientText(), ReadBytes(file)) << command[0] << " changed the file it refused";
  }
  // One line per line read leniently; the file the programs saved has none.
  EXPECT_EQ(1u, Lines(Run({"show", shortFile}).err));
  EXPECT_EQ("", Run({"show", saved, "--strict"}).err);
}

TEST_F(Tkr20Test, WriteRefusesALenientFileUnlessTold) {
  const std::string empty = WriteBytes("empty.tkr", "");
  const Tkr20Run refused = Run({"--kit", "sim", "write", empty});
  EXPECT_EQ(8, refused.code);
  EXPECT_NE(std::string::npos, refused.err.find("give --lenient")) << refused.err;
  // The file is judged before the dongle is touched: not even an open may have happened.
  EXPECT_EQ(0, sim_->Counts().opens);
  EXPECT_EQ(DefaultBlock(), SwitchBlock());

  const Tkr20Run forced = Run({"--kit", "sim", "write", empty, "--lenient"});
  EXPECT_EQ(0, forced.code) << forced.err;
  // An empty file gets a single warning for all its missing lines, not 17. The warning goes to
  // standard error, and the confirmation below to standard output.
  EXPECT_EQ("tkr20: warning: " + empty + ", line 1: the file ends after 0 of its 17 lines; the missing values "
            "were assumed\n",
            forced.err);
  EXPECT_EQ("Written and verified: switch at 0x40\n", forced.out);
}

TEST_F(Tkr20Test, DashOutputIsStandardOutputButNotATerminal) {
  const Tkr20Run piped = Run({"read", "--kit", "sim", "-o", "-"});
  EXPECT_EQ(0, piped.code) << piped.err;
  const std::vector<std::uint8_t> expected = FormatTkrFile(DefaultBlock());
  // The output has to be the bytes of the file and nothing more, or the next command in a pipe
  // could not read it.
  EXPECT_EQ(std::string(expected.begin(), expected.end()), piped.out);
  // The dash must not have been taken as a file name.
  EXPECT_FALSE(std::filesystem::exists("-"));
  // ... which write reads back from standard input.
  EXPECT_EQ(0, Run({"write", "-", "--kit", "sim"}, piped.out).code);

  std::ostringstream out, err;
  std::istringstream in;
  // Built by hand and passed to RunTkr20 directly, because this context has to present its output
  // as a terminal.
  cli::Context terminal{out, err, in, false, true};
  // The reads and writes above have already opened the dongle, so the later check compares with
  // this count instead of 0.
  const auto opens = sim_->Counts().opens;
  EXPECT_EQ(2, cli::RunTkr20({"read", "--kit", "sim", "-o", "-"}, terminal));
  EXPECT_EQ("", out.str());
  EXPECT_NE(std::string::npos, err.str().find("| tkr20 write -")) << err.str();
  EXPECT_EQ(opens, sim_->Counts().opens) << "the refusal opened the dongle";

  const Tkr20Run report = Run({"report", WriteTkr("a.tkr", DefaultBlock()), "-o", "-", "--format", "svg"});
  EXPECT_EQ(0, report.code) << report.err;
  // Position 0 means that nothing precedes the XML declaration.
  EXPECT_EQ(0u, report.out.find("<?xml")) << report.out.substr(0, 80);
  // A dash has no extension from which to tell the format, so without --format the report is
  // refused.
  EXPECT_EQ(2, Run({"report", Path("a.tkr"), "-o", "-"}).code);
}

// Each command that refuses a terminal for -o - advises what fits its output.
TEST_F(Tkr20Test, DashOutputOnATerminalGetsAdviceForWhatIsWritten) {
  const std::string file = WriteTkr("a.tkr", DefaultBlock());
  // The advice names a file that suits the format, and its name follows the language: report.svg
  // in English, bericht.svg in German.
  const struct {
    std::vector<std::string> arguments;
    std::string advice;
  } kCases[] = {
      {{"--lang", "en", "read", "--kit", "sim", "-o", "-"}, "(> a.tkr) or pipe it (| tkr20 write -)"},
      {{"--lang", "en", "report", file, "-o", "-", "--format", "svg"}, "(> report.svg)"},
      {{"--lang", "en", "report", file, "-o", "-", "--format", "html"}, "(> report.html)"},
      {{"--lang", "de", "report", file, "-o", "-", "--format", "svg"}, "(> bericht.svg)"},
  };
  for (const auto& [arguments, advice] : kCases) {
    std::ostringstream out, err;
    std::istringstream in;
    cli::Context terminal{out, err, in, false, true};
    // Each case starts with --lang and its value, so index 2 is the subcommand.
    EXPECT_EQ(2, cli::RunTkr20(arguments, terminal)) << arguments[2];
    EXPECT_EQ("", out.str());
    EXPECT_NE(std::string::npos, err.str().find(advice)) << err.str();
    // Only the output of read can be piped into write; a picture or page must not get that advice.
    if (arguments[2] == "report") EXPECT_EQ(std::string::npos, err.str().find("tkr20 write")) << err.str();
  }
}

TEST_F(Tkr20Test, CommonAndSubcommandOptionsBeforeOrAfterTheSubcommand) {
  const std::string file = WriteTkr("a.tkr", DefaultBlock());
  // The reference for the next two runs. The second also asks for German, which must leave the
  // JSON unchanged.
  const std::string json = Run({"show", file, "--json"}).out;
  EXPECT_EQ(json, Run({"--json", "show", file}).out);
  EXPECT_EQ(json, Run({"--lang", "de", "show", "--json", file}).out);
  EXPECT_EQ(Run({"--kit", "sim", "--lang", "en", "scan"}).out, Run({"scan", "--lang", "en", "--kit", "sim"}).out);
  // Before a subcommand's own subcommand too.
  const std::string plan = WriteBytes("p.csv", "location,file\nhall," + file + "\n");
  // The same flag is tried in three places: after check, before plan, and between the two.
  const Tkr20Run check = Run({"plan", "check", plan, "--json"});
  EXPECT_EQ(0, check.code) << check.err;
  EXPECT_EQ(check.out, Run({"--json", "plan", "check", plan}).out);
  EXPECT_EQ(check.out, Run({"plan", "--json", "check", plan}).out);
}

TEST_F(Tkr20Test, HelpSubcommandGivesTheHelpOfOne) {
  EXPECT_EQ(Run({"--help"}).out, Run({"help"}).out);
  EXPECT_EQ(Run({"write", "--help"}).out, Run({"help", "write"}).out);
  EXPECT_NE(std::string::npos, Run({"help", "write"}).out.find("--lenient"));
  EXPECT_EQ(2, Run({"help", "frobnicate"}).code);
  // Help on help itself is the general help, not an error.
  EXPECT_EQ(Run({"--help"}).out, Run({"help", "help"}).out);
  EXPECT_EQ(Run({"plan", "check", "--help"}).out, Run({"help", "plan", "check"}).out);
}

// Every kind of parse error: exit 2, one line of ours naming the option or
// argument and the help to read; nothing of the parser's own wording.
TEST_F(Tkr20Test, ParseErrorsInTheToolsOwnWords) {
  // The help named at the end belongs to the subcommand found, even if the faulty option stood
  // before it: an empty --dongle ahead of scan points to help scan. With no valid subcommand it is
  // the general help. The two cases of an option that does not fit the kit have no such pointer,
  // since the line already says what to leave out.
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } cases[] = {
      {{"write"}, "tkr20: FILE.tkr|- is missing; see tkr20 help write\n"},
      {{"write", "a.tkr", "b.tkr"}, "tkr20: 'b.tkr' is not expected here; see tkr20 help write\n"},
      {{"read", "-o"}, "tkr20: --output needs a value; see tkr20 help read\n"},
      {{"read", "-o", ""}, "tkr20: --output: an empty value is not allowed; see tkr20 help read\n"},
      {{"--dongle", "", "scan"}, "tkr20: --dongle: an empty value is not allowed; see tkr20 help scan\n"},
      {{"--timeout", "", "scan"}, "tkr20: --timeout: '' is no number of milliseconds 1..600000; see tkr20 help scan\n"},
      {{"--timeout", "soon", "scan"},
       "tkr20: --timeout: 'soon' is no number of milliseconds 1..600000; see tkr20 help scan\n"},
      {{"read", "--address", "3"}, "tkr20: --address: '3' is no even bus address 2..254 (e.g. 0x40); see tkr20 help read\n"},
      {{"--kit", "usb", "scan"}, "tkr20: --kit: 'usb' is none of iowkit, sim, linux, replay:FILE; see tkr20 help scan\n"},
      {{"read", "--json", "-o", "a.tkr"}, "tkr20: --output and --json cannot be given together; see tkr20 help read\n"},
      {{"read", "--address", "0x40", "--address", "0x42"},
       "tkr20: --address is given too often or with too many values; see tkr20 help read\n"},
      {{"frobnicate"},
       "tkr20: 'frobnicate' is no subcommand; use one of scan, read, write, show, diff, set, report, plan, "
       "provision, audit, doctor; see tkr20 help\n"},
      {{}, "tkr20: name a subcommand; see tkr20 help\n"},
      {{"--lang", "en", "frobnicate"},
       "tkr20: 'frobnicate' is no subcommand; use one of scan, read, write, show, diff, set, report, plan, "
       "provision, audit, doctor; see tkr20 help\n"},
      {{"plan", "--json", "frobnicate"},
       "tkr20: 'frobnicate' is no subcommand; use one of check, new; see tkr20 help plan\n"},
      {{"set", "", "rockers=1"}, "tkr20: FILE.tkr: an empty value is not allowed; see tkr20 help set\n"},
      {{"show", ""}, "tkr20: FILE.tkr|-: an empty value is not allowed; see tkr20 help show\n"},
      {{"plan", "check", ""}, "tkr20: PLAN.csv: an empty value is not allowed; see tkr20 help plan check\n"},
      {{"--kit", "sim", "--dongle", "2", "scan"},
       "tkr20: --dongle belongs to --kit linux and has no effect with the kit sim; leave it out\n"},
      {{"--kit", "sim", "read", "--timeout", "50"},
       "tkr20: --timeout belongs to --kit linux and has no effect with the kit sim; leave it out\n"},
  };
  for (const auto& c : cases) {
    const Tkr20Run run = Run(c.arguments);
    EXPECT_EQ(2, run.code) << c.line;
    // The whole of standard error is compared, so any further line, such as one from the parser,
    // fails the case.
    EXPECT_EQ(c.line, run.err);
  }
}

TEST_F(Tkr20Test, FailuresWithJsonAreOneDocumentOnStandardOutput) {
  const struct {
    std::vector<std::string> arguments;
    int exit;
    // A nullptr in the table becomes a JSON null, the value expected where a failure has no step
    // or no file.
    nlohmann::json step;
    nlohmann::json file;
  } cases[] = {
      {{"show", "--json", Path("missing.tkr")}, 8, nullptr, Path("missing.tkr")},
      {{"--json", "write"}, 2, nullptr, nullptr},
      {{"--kit", "sim", "scan", "--json"}, 3, nullptr, nullptr},
  };
  // This failure is what scan has to report as exit 3; the other two cases fail before a dongle is
  // needed.
  openFailure_ = [] { return cli::Failure{cli::ExitCode::kNoDongle, "no dongle in the simulator"}; };
  sim_.reset();
  Bus("");
  kit_ = KitFunctions{};  // a kit without a dongle
  for (const auto& c : cases) {
    const Tkr20Run run = Run(c.arguments);
    EXPECT_EQ(c.exit, run.code) << run.err;
    ASSERT_EQ(1u, Lines(run.err)) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(1, json["schema"]);
    EXPECT_EQ(c.exit, json["error"]["exit"]);
    // Person and program get the same message: the line on standard error is the JSON text with
    // the tool's name in front and a line end behind.
    EXPECT_EQ(run.err, "tkr20: " + json["error"]["message"].get<std::string>() + "\n");
    EXPECT_EQ(c.step, json["error"]["step"]);
    EXPECT_EQ(c.file, json["error"]["file"]);
  }
}

TEST_F(Tkr20Test, JsonOfWriteSetAndReportSaysWhatWasDone) {
  const std::string file = WriteTkr("a.tkr", DefaultBlock());
  // The level of side 2B goes from 50 to 70, and set saves this to the file that the write below
  // uses.
  const nlohmann::json set = nlohmann::json::parse(Run({"set", file, "2B", "level=70", "--json"}).out);
  EXPECT_EQ(1, set["schema"]);
  EXPECT_EQ(file, set["file"]);
  // In a change, a is the old value and b the new one.
  EXPECT_EQ(nlohmann::json::array({{{"a", 50}, {"b", 70}, {"field", "level"}, {"side", "2B"}}}), set["changes"]);

  const nlohmann::json written = nlohmann::json::parse(Run({"--kit", "sim", "write", file, "--json"}).out);
  EXPECT_EQ("0x40", written["address"]);
  EXPECT_EQ(true, written["verified"]);
  // The switch still holds the default block, so writing the file changes just what set had
  // changed in it: level 50 to 70 on 2B.
  EXPECT_EQ(set["changes"], written["changes"]);
  EXPECT_EQ(set["block"], written["block"]);

  const nlohmann::json report = nlohmann::json::parse(Run({"report", file, "-o", Path("r.html"), "--json"}).out);
  // No --format is given; html follows from the extension of r.html.
  EXPECT_EQ("html", report["format"]);
  EXPECT_EQ(Path("r.html"), report["file"]);
  // A diff of a file with itself is included, so a result without differences has to be a full
  // document too.
  for (const auto& command : std::vector<std::vector<std::string>>{{"show", file, "--json"},
                                                                   {"diff", file, file, "--json"},
                                                                   {"--kit", "sim", "scan", "--json"},
                                                                   {"--kit", "sim", "read", "--json"}}) {
    EXPECT_EQ(1, nlohmann::json::parse(Run(command).out)["schema"]) << command[0];
  }
}

// The switch was written and verified: exit 0 whatever happens to the
// confirmation. Help and version text that cannot be written is exit 8.
TEST_F(Tkr20Test, LostConfirmationKeepsTheExitCodeOfTheSwitch) {
  const std::string file = WriteTkr("a.tkr", DefaultBlock());
  // A stream without a buffer starts in the bad state, so whatever is written to it fails.
  std::ostream lost(nullptr);
  std::ostringstream err;
  std::istringstream in;
  cli::Context context{lost, err, in};
  EXPECT_EQ(0, cli::RunTkr20({"--kit", "sim", "write", file}, context));
  EXPECT_NE(std::string::npos, err.str().find("the confirmation could not be written")) << err.str();
  for (const char* flag : {"--help", "--version"}) {
    std::ostringstream helpErr;
    cli::Context help{lost, helpErr, in};
    // Here the text is the whole result, so losing it is a failure; above, the switch had been
    // written, and that decided the exit code.
    EXPECT_EQ(8, cli::RunTkr20({flag}, help)) << flag;
    EXPECT_NE(std::string::npos, helpErr.str().find("standard output cannot be written")) << flag;
  }
}

TEST_F(Tkr20Test, TwoSwitchesWithoutAddressWriteRefusesReadWarns) {
  // The higher address comes first in the set-up, so the ascending order in the messages cannot
  // just be the order of the list.
  Bus("switch 0x40 memory " + DefaultMemoryHex() + "; switch 0x22 memory " + DefaultMemoryHex());
  // A value-initialised block, which 0x40 has to hold once the write that names its address has
  // run.
  const std::string file = WriteTkr("a.tkr", ConfigBlock{});
  const Tkr20Run refused = Run({"--kit", "sim", "write", file});
  EXPECT_EQ(2, refused.code);
  EXPECT_EQ("tkr20: several TKR20 answer (0x22, 0x40) and --address names none; name the one to write with "
            "--address\n",
            refused.err);
  // The refusal must leave both switches as they were, not only the one that would have been
  // picked.
  EXPECT_EQ(DefaultBlock(), SwitchBlock(0x22));
  EXPECT_EQ(DefaultBlock(), SwitchBlock(0x40));

  // The warning goes to standard error, so standard output remains one JSON document that can be
  // parsed.
  const Tkr20Run read = Run({"--kit", "sim", "read", "--json"});
  EXPECT_EQ(0, read.code);
  EXPECT_EQ("0x22", nlohmann::json::parse(read.out)["address"]);
  EXPECT_EQ("tkr20: warning: several TKR20 answer (0x22, 0x40); the lowest, 0x22, is used, as the window does; "
            "name another with --address\n",
            read.err);
  EXPECT_EQ(0, Run({"--kit", "sim", "write", file, "--address", "0x40"}).code);
  EXPECT_EQ(ConfigBlock{}, SwitchBlock(0x40));
  // The lowest address that answers is another device: exit 5, as in the window.
  Bus("switch 0x40; switch 0x22; switch 0x10 type 9");
  // 0x10 is the lowest address but of another type. The read stops there and does not move on to
  // the TKR20 at 0x22.
  EXPECT_EQ(5, Run({"--kit", "sim", "read"}).code);
}

// On the console the language part of the locale decides; --lang wins.
TEST_F(Tkr20Test, MessagesInTheLanguageOfTheLocale) {
  const std::string missing = Path("missing.tkr");
  // The literal is split after \xBC because the f of the next word is a hex digit and would be
  // taken into the escape.
  const std::string german = "tkr20: die Datei " + missing + " kann nicht gelesen werden (die Datei oder ein Ordner "
                             "auf ihrem Pfad wurde nicht gefunden); pr\xC3\xBC" "fen Sie den Namen und den Ordner\n";
  // Country and character set may vary or be absent; only the de before the underscore counts.
  for (const char* locale : {"de_DE.UTF-8", "de_AT.UTF-8", "de_CH"}) {
    environment_ = {{"LANG", locale}};
    EXPECT_EQ(german, Run({"show", missing}).err) << locale;
  }
  // LANGUAGE is followed although LANG names the C locale. This environment also stays in force
  // for the checks below.
  environment_ = {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}};
  EXPECT_EQ(german, Run({"show", missing}).err);
  // Position 0 shows that the message starts in English, so --lang has overruled the environment.
  EXPECT_EQ(0u, Run({"show", missing, "--lang", "en"}).err.find("tkr20: the file"));
  // Parse errors are translated as well, down to the placeholder, DATEI for FILE, while the
  // command to type stays the same.
  EXPECT_EQ("tkr20: DATEI.tkr|- fehlt; siehe tkr20 help show\n", Run({"show"}).err);
  // The word is German for lenient, so the help text follows the locale too.
  EXPECT_NE(std::string::npos, Run({"help", "write"}).out.find("nachsichtig"));
}

}  // namespace
}  // namespace tkr::test
