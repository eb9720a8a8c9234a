// The help fits the terminal it is read on: descriptions wrapped beside their
// names with a hanging indent, no word lost, and CLI11's labels in the
// user's words.
#include <gmock/gmock.h>

#include <sstream>

#include "cli/text_wrap.h"
#include "tests/cli/tkr20_fixture.h"

namespace tkr::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The words in order, whatever the line breaks.
std::vector<std::string> WordsIn(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

class HelpLayoutTest : public Tkr20Test {
 protected:
  // The help as a terminal of `columns` gets it (0: one that does not say),
  // or, not a terminal, a pipe.
  std::string Help(std::vector<std::string> arguments, std::size_t columns, bool terminal = true) {
    std::ostringstream out, err;
    std::istringstream in;
    cli::Context context{out, err, in, false, terminal};
    context.outColumns = columns;
    arguments.push_back("--help");
    EXPECT_EQ(0, cli::RunTkr20(arguments, context)) << err.str();
    return out.str();
  }
};

TEST_F(HelpLayoutTest, FitsTheTerminalWithAHangingIndent) {
  const struct {
    std::size_t columns;  // of the terminal; 0: it does not say
    std::size_t width;    // what the lines must fit
  } kWidths[] = {{60, 60}, {100, 100}, {0, 80}};
  for (const char* language : {"en", "de"}) {
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{}, {"write"}, {"report"}, {"provision"}, {"read"}}) {
      std::vector<std::string> arguments = {"--lang", language};
      arguments.insert(arguments.end(), command.begin(), command.end());
      const std::string wide = Help(arguments, 1000);
      for (const auto& [columns, width] : kWidths) {
        const std::string help = Help(arguments, columns);
        const std::string what = std::string(language) + " " + (command.empty() ? "" : command[0]) + " at " +
                                 std::to_string(width) + ":\n" + help;
        for (const std::string& line : LinesOf(help)) EXPECT_LE(cli::ColumnsOf(line), width) << line << "\n" << what;
        EXPECT_EQ(WordsIn(wide), WordsIn(help)) << "words lost or added: " << what;
      }
      // Piped, each entry stays on one line, for scripts that look for it.
      EXPECT_EQ(wide, Help(arguments, 0, false));
    }
  }
  // A description's second line starts under its first, not at the margin.
  const std::vector<std::string> lines = LinesOf(Help({"--lang", "en", "write"}, 60));
  const auto address = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.rfind("  --address A ", 0) == 0; });
  ASSERT_NE(lines.end(), address);
  ASSERT_NE(lines.end(), address + 1);
  EXPECT_EQ(std::string(30, ' '), (address + 1)->substr(0, 30)) << *(address + 1);
  EXPECT_NE(' ', (address + 1)->at(30)) << *(address + 1);
}

// "Excludes: --json" on the name line reads as code; the description says it.
TEST_F(HelpLayoutTest, SaysWhichOptionsExcludeEachOtherInTheUsersWords) {
  const struct {
    const char* language;
    const char* output;
    const char* json;
  } kCases[] = {
      {"en", "not with --json", "not with --output"},
      {"de", "nicht mit --json", "nicht mit --output"},
  };
  for (const auto& c : kCases) {
    const std::string help = Help({"--lang", c.language, "read"}, 1000);
    EXPECT_THAT(help, Not(HasSubstr("Excludes"))) << help;
    EXPECT_THAT(help, Not(HasSubstr("Schlie"))) << help;
    for (const std::string& line : LinesOf(help)) {
      if (line.rfind("  -o,--output ", 0) == 0) {
        EXPECT_THAT(line, HasSubstr(c.output)) << help;
      }
      if (line.rfind("  --json ", 0) == 0) {
        EXPECT_THAT(line, HasSubstr(c.json)) << help;
      }
    }
  }
}

TEST(TextWrap, BreaksBetweenWordsOnly) {
  const struct {
    std::string_view text;
    std::size_t width;
    std::vector<std::string> lines;
  } kCases[] = {
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 6, {"one", "two", "three"}},
      {"  0  success", 20, {"0  success"}},                         // blanks inside a line stay
      {"a verylongword b", 4, {"a", "verylongword", "b"}},          // too long: a line of its own
      {"f\xC3\xBCnf vier", 9, {"f\xC3\xBCnf vier"}},                // an umlaut is one column
      {"", 10, {}},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.lines, cli::WrapWords(c.text, c.width)) << c.text;
}

TEST(TextWrap, KeepsEachLinesIndentAndHangsItsContinuation) {
  EXPECT_EQ("  8  the file was\n     refused\nnext\n", cli::WrapLines("  8  the file was refused\nnext", 17, 3));
  EXPECT_EQ("a\n\nb\n", cli::WrapLines("a\n\nb", 10));
}

}  // namespace
}  // namespace tkr::test
