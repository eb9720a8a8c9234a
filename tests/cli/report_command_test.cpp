// tkr20 report: the picture and the page from a file, standard input or the
// switch, and the failures that leave no report behind.
#include <filesystem>

#include "report/report_file.h"
#include "tests/cli/tkr20_fixture.h"

namespace tkr::test {
namespace {

// EXPECT_TRUE on this prints only "false" when it fails, which is why several callers stream the
// searched text after it.
bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Tkr20Test, ReportOfAFileIsThePictureOrThePageByTheExtension) {
  const std::string file = WriteTkr("default.tkr", DefaultBlock());
  const Tkr20Run svg = Run({"report", file, "-o", Path("switch.svg"), "--lang", "en"});
  ASSERT_EQ(0, svg.code) << svg.err;
  EXPECT_EQ("", svg.out);
  ReportInput input;
  input.block = DefaultBlock();
  input.language = UiLanguage::English;
  // The source is printed in the report, so it must be the path exactly as the command line gave
  // it for the two pictures to be equal.
  input.source = file;
  EXPECT_EQ(BuildReport(ReportFormat::kSvg, input), ReadBytes(Path("switch.svg")));

  // The upper-case extension checks that .HTML selects the page just as .html does.
  const Tkr20Run html = Run({"report", file, "-o", Path("switch.HTML"), "--lang", "de"});
  ASSERT_EQ(0, html.code) << html.err;
  const std::string page = ReadBytes(Path("switch.HTML"));
  EXPECT_TRUE(Holds(page, "<html lang=\"de\">"));
  EXPECT_TRUE(Holds(page, "<tr><th>Quelle</th><td>" + file + "</td></tr>"));
  EXPECT_TRUE(Holds(page, "<tr><th>Tastwippe 2 - A</th><td>SZENE aufrufen</td><td>Gehe zu 3</td><td>Gruppe 2</td>"));
}

TEST_F(Tkr20Test, ReportOfTheSwitchNamesItsAddressAndTheDongle) {
  const Tkr20Run run = Run({"report", "device", "--kit", "sim", "--address", "0x40", "-o", Path("r.html"), "--lang", "de"});
  ASSERT_EQ(0, run.code) << run.err;
  const std::string page = ReadBytes(Path("r.html"));
  EXPECT_TRUE(Holds(page, "<td>Wandtaster an I2C-Adresse 0x40, USB-Dongle 0x1503</td>")) << page;
  // The expected bytes come from the simulated switch's memory, so the page must show what the
  // device holds.
  EXPECT_TRUE(Holds(page, "<code>" + HexBytes(SwitchBlock()) + "</code>"));
  EXPECT_EQ(0, sim_->Counts().Of(sim::Operation::kBlockWrite)) << "a report only reads";
}

TEST_F(Tkr20Test, ReportOfStandardInput) {
  const std::vector<std::uint8_t> bytes = FormatTkrFile(DefaultBlock());
  // Built from the byte range, so a zero byte in the file would not end the string.
  const Tkr20Run run =
      Run({"report", "-", "-o", Path("r.svg"), "--lang", "en"}, std::string(bytes.begin(), bytes.end()));
  ASSERT_EQ(0, run.code) << run.err;
  // The name <standard input> has to be escaped, or its angle brackets would open a tag in the
  // SVG.
  EXPECT_TRUE(Holds(ReadBytes(Path("r.svg")), ">Source: &lt;standard input&gt;<"));
}

TEST_F(Tkr20Test, ReportFailuresLeaveNoReport) {
  const std::string good = WriteTkr("good.tkr", DefaultBlock());
  // Two lines, "00" and "FE", with a zero byte after each character. The length 12 is needed
  // because a plain C string would end at the first zero. The literal is split after "0\0" because
  // \0 followed by the digit 0 would be read as one octal escape.
  const std::string refused = WriteBytes("bad.tkr", std::string("0\0" "0\0\n\0" "F\0" "E\0\n\0", 12));
  // output is the file that must not exist after the run; it is empty for the case that gives no
  // -o.
  struct Case {
    std::vector<std::string> arguments;
    int code;
    std::string message;
    std::string output;
  };
  // Mistakes in the command line end with 2, files that cannot be read, accepted or written with
  // 8. The unwritable report's text stops at the bracket, leaving the reason open.
  const Case cases[] = {
      {{"report", "device", "--kit", "sim", "-o", Path("r.pdf")}, 2, "needs the extension .svg (picture) or .html",
       Path("r.pdf")},
      {{"report", good, "-o", Path("r")}, 2, "needs the extension", Path("r")},
      {{"report", refused, "-o", Path("r.svg")}, 8, "was refused: line 2 has no second value", Path("r.svg")},
      {{"report", Path("missing.tkr"), "-o", Path("r.svg")}, 8, "cannot be read", Path("r.svg")},
      {{"report", good, "-o", Path("no/such/folder/r.html")}, 8, "the report " + Path("no/such/folder/r.html") +
                                                                     " cannot be written (",
       Path("no/such/folder/r.html")},
      {{"report", good}, 2, "--output is missing; see tkr20 help report", ""},
  };
  for (const Case& c : cases) {
    const Tkr20Run run = Run(c.arguments);
    EXPECT_EQ(c.code, run.code) << c.arguments[1] << ": " << run.err;
    EXPECT_TRUE(Holds(run.err, c.message)) << run.err;
    if (!c.output.empty()) {
      EXPECT_FALSE(std::filesystem::exists(c.output)) << c.output;
    }
  }
  // Counted over all cases, but only the r.pdf case names the device: its extension must be
  // refused before the switch is read.
  EXPECT_EQ(0, sim_->Counts().opens) << "a usage error is found before the dongle is opened";
}

}  // namespace
}  // namespace tkr::test
