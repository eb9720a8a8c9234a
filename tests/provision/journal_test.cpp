/*
 * Checks the journal from its text form up to the file on disk. FormatJournalLine turns an entry
 * into one line, ParseJournal reads lines back into a JournalText, and StateOf compares the last
 * entry of a location with the block planned now. Journal wraps this around a file: OpenForRun
 * takes hold of it and reads it, Append adds a line, and Load reads without holding. Much of the
 * code damages lines on purpose and expects them to be named and not counted. Both the checked and
 * the unchecked form of a journal are covered.
 */
#include "provision/journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "tests/support/scratch_folder.h"
#include "tests/support/test_blocks.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tkr::provision {
namespace {

using test::FilledBlock;

// Builds an entry in which location, result and after-block vary and the rest is fixed, so that
// expected lines can be spelled out. An empty `after` means that no block was read back after
// writing.
JournalEntry Entry(std::string location, std::string result, std::optional<ConfigBlock> after) {
  JournalEntry entry;
  entry.time = "2026-12-16T16:40:12Z";
  entry.location = std::move(location);
  entry.dongle = "0000A1B2";
  entry.address = 0x40;
  entry.result = std::move(result);
  entry.before = FilledBlock(0x00);
  entry.after = after;
  entry.version = "1.0.0";
  return entry;
}

std::string Header() { return std::string(kJournalHeader) + "\n"; }

TEST(Journal, LinesReadBackWholeWhateverTheLocationHolds) {
  // The location holds two UTF-8 bytes for one letter, quotes and a comma, so it comes back whole
  // only if quoting and reading agree.
  const JournalEntry written = Entry("B\xC3\xBCro \"1,04\" Ost", "verified", FilledBlock(0xA5));
  const JournalText read = ParseJournal(Header() + FormatJournalLine(written));
  ASSERT_EQ(1u, read.entries);
  ASSERT_NE(nullptr, LastEntry(read, written.location));
  const JournalEntry& entry = *LastEntry(read, written.location);
  EXPECT_EQ(written.location, entry.location);
  EXPECT_EQ(written.after, entry.after);
  EXPECT_EQ(written.before, entry.before);
  EXPECT_EQ(written.address, entry.address);
  EXPECT_EQ("0000A1B2", entry.dongle);
  EXPECT_FALSE(read.tornLastLine);
  // A name with a line break (a .tkr file may have one) still makes one line.
  const std::string line = FormatJournalLine(Entry("a\nb\r.tkr", "verified", FilledBlock(0xA5)));
  // The first line feed is the last character, so there is no other in the line. The location is
  // stored with ? for each control character, which is why the lookup asks for a?b?.tkr.
  EXPECT_EQ(line.size() - 1, line.find('\n'));
  EXPECT_NE(nullptr, LastEntry(ParseJournal(Header() + line), "a?b?.tkr"));
}

TEST(Journal, ATornLastLineIsIgnoredNeverMisread) {
  const std::string whole = FormatJournalLine(Entry("Flur", "failed:write", std::nullopt));
  const std::string done = FormatJournalLine(Entry("Flur", "verified", FilledBlock(0x11)));
  // Every cut of the last line, but the one that leaves it whole.
  for (std::size_t cut = 1; cut < done.size(); ++cut) {
    // The loop's last cut drops nothing but the line break. Even then the line counts as torn,
    // since its end is what shows that it was written completely. The earlier failure of the same
    // location therefore remains the last entry, and the state stays failed though the torn line
    // says verified.
    const JournalText read = ParseJournal(Header() + whole + done.substr(0, cut));
    ASSERT_EQ(1u, read.entries) << "cut at " << cut;
    EXPECT_EQ("failed:write", LastEntry(read, "Flur")->result) << "cut at " << cut;
    EXPECT_TRUE(read.tornLastLine) << "cut at " << cut;
    EXPECT_EQ(LocationState::kFailed, StateOf(read, "Flur", FilledBlock(0x11))) << "cut at " << cut;
  }
}

TEST(Journal, ADamagedLineInTheMiddleIsNamedAndIgnored) {
  const JournalText read = ParseJournal(Header() + "2026-12-16T16:40:12Z,Flur,,0x40,verified,00,11,1.0.0\n" +
                                        FormatJournalLine(Entry("Keller", "unchanged", FilledBlock(0x22))));
  EXPECT_EQ(std::vector<std::size_t>{2}, read.damagedLines);
  ASSERT_EQ(1u, read.entries);
  EXPECT_EQ(nullptr, LastEntry(read, "Flur"));
  EXPECT_NE(nullptr, LastEntry(read, "Keller"));
}

struct StateCase {
  std::string_view name;
  std::vector<JournalEntry> entries;
  LocationState expected;
};

// Only the last entry of a location decides. A failure gives failed whatever came before, and
// verified or unchanged gives done if its after-block equals the planned one. With 0x44 journalled
// and 0x33 planned the state is changed, so an edited row is not mistaken for a finished one.
TEST(Journal, DoneMeansTheLastLineDoneForTheBlockThePlanGivesNow) {
  const ConfigBlock planned = FilledBlock(0x33);
  const StateCase cases[] = {
      {"no line", {Entry("Keller", "verified", planned)}, LocationState::kOpen},
      {"verified", {Entry("Flur", "verified", planned)}, LocationState::kDone},
      {"unchanged", {Entry("Flur", "unchanged", planned)}, LocationState::kDone},
      {"failed after verified", {Entry("Flur", "verified", planned), Entry("Flur", "failed:verify", FilledBlock(1))},
       LocationState::kFailed},
      {"verified after failed", {Entry("Flur", "failed:detect", std::nullopt), Entry("Flur", "verified", planned)},
       LocationState::kDone},
      {"plan row edited since", {Entry("Flur", "verified", FilledBlock(0x44))}, LocationState::kChanged},
      // The plan takes locations that differ only in letter case as one.
      {"journalled in other letter case", {Entry("FLUR", "verified", planned)}, LocationState::kDone},
      {"failed in other letter case",
       {Entry("Flur", "verified", planned), Entry("flur", "failed:verify", FilledBlock(1))},
       LocationState::kFailed},
  };
  for (const StateCase& test : cases) {
    JournalText journal;
    // Add takes the entries in order, as reading a file would, so a later one replaces an earlier
    // one for the same location.
    for (const JournalEntry& entry : test.entries) journal.Add(entry);
    EXPECT_EQ(test.expected, StateOf(journal, "Flur", planned)) << test.name;
  }
}

TEST(Journal, AppendsBehindOneHeaderAndClosesATornLineForGood) {
  const test::ScratchFolder folder("tkr-journal");
  const std::filesystem::path path = folder.path() / "plan.journal.csv";
  long holder = 0;
  {
    Journal journal(path.native());
    // OpenForRun, Append and Load return an error that converts to true on failure, so
    // ASSERT_FALSE means success. The inner scope ends this journal's hold on the file before the
    // test writes to it directly.
    ASSERT_FALSE(journal.OpenForRun(holder)) << "a missing journal is an empty one";
    ASSERT_FALSE(journal.Append(Entry("Flur", "verified", FilledBlock(1))));
  }
  // Power lost inside the version field: the torn line looks like a whole
  // line of a journal without checks.
  const std::string torn = FormatJournalLine(Entry("Keller", "verified", FilledBlock(3)));
  // The twelve characters cut off are ".0", the comma, the eight digits of the check and the line
  // break. What is left ends in ",1.0", which could pass for a shorter version number.
  std::ofstream(path, std::ios::app | std::ios::binary) << torn.substr(0, torn.size() - 12);
  Journal journal(path.native());
  ASSERT_FALSE(journal.OpenForRun(holder));
  EXPECT_TRUE(journal.Text().tornLastLine);
  // Appending must first end the torn fragment. If the new entry were written straight behind it,
  // both would become one damaged line and the entry for Dach would be lost.
  ASSERT_FALSE(journal.Append(Entry("Dach", "unchanged", FilledBlock(2))));

  Journal again(path.native());
  ASSERT_FALSE(again.Load());
  ASSERT_EQ(2u, again.Text().entries);
  EXPECT_EQ(nullptr, LastEntry(again.Text(), "Keller")) << "the torn line never counts";
  EXPECT_NE(nullptr, LastEntry(again.Text(), "Dach"));
  EXPECT_EQ(std::vector<std::size_t>{3}, again.Text().damagedLines) << "the torn fragment stays a line of its own";
  EXPECT_FALSE(again.Text().tornLastLine);
  std::string first;
  {
    std::ifstream file(path);  // closed before the folder goes: Windows removes no open file
    std::getline(file, first);
  }
  EXPECT_EQ(kJournalHeader, first);
}

// A journal of the tool before lines had their check: read by the rules of
// then, each line on its own; appended to in its own form.
TEST(Journal, AnUncheckedJournalStaysReadableAndKeepsItsForm) {
  const test::ScratchFolder folder("tkr-journal");
  const std::filesystem::path path = folder.path() / "plan.journal.csv";
  const std::string old = std::string(kUncheckedJournalHeader) + "\n" +
                          FormatJournalLine(Entry("Flur", "verified", FilledBlock(1)), JournalFormat::kUnchecked);
  // Power lost inside the version field: by the rules of these journals the
  // torn line would read as whole once a line break followed it.
  const std::string dach = FormatJournalLine(Entry("Dach", "verified", FilledBlock(3)), JournalFormat::kUnchecked);
  // Dropping the last three characters, ".0" and the line break, leaves the version as 1.0.
  const std::string torn = dach.substr(0, dach.size() - 3);
  std::ofstream(path, std::ios::binary) << old << torn;
  long holder = 0;
  {
    Journal journal(path.native());
    ASSERT_FALSE(journal.OpenForRun(holder));
    EXPECT_EQ(JournalFormat::kUnchecked, journal.Text().format);
    EXPECT_EQ(LocationState::kDone, StateOf(journal.Text(), "Flur", FilledBlock(1)));
    ASSERT_FALSE(journal.Append(Entry("Keller", "verified", FilledBlock(2))));
  }
  const std::vector<std::uint8_t> bytes = test::ReadAll(path);
  const std::string text(bytes.begin(), bytes.end());
  // The fragment is closed with an extra field and not with a bare line break. An unchecked line
  // has eight fields, and ",torn" makes nine of them, so the line cannot pass as an entry. The new
  // line keeps the form without a check because the header at the top decides how the whole file
  // is read.
  EXPECT_EQ(old + torn + ",torn\n" +
                FormatJournalLine(Entry("Keller", "verified", FilledBlock(2)), JournalFormat::kUnchecked),
            text);
  const JournalText read = ParseJournal(text);
  EXPECT_EQ(2u, read.entries);
  EXPECT_EQ(LocationState::kOpen, StateOf(read, "Dach", FilledBlock(3))) << "the torn line never counts";
  EXPECT_EQ(std::vector<std::size_t>{3}, read.damagedLines);
}

// Damage of every kind, with the state of each location the damaged line
// would have changed: never done by it.
TEST(Journal, ALineThatFailsItsCheckNeverCounts) {
  const ConfigBlock planned = FilledBlock(0x11);
  const std::string flur = FormatJournalLine(Entry("Flur", "failed:write", std::nullopt));
  const std::string done = FormatJournalLine(Entry("Keller", "verified", planned));
  // Used below cut after 28 characters: 21 for the time and its comma, then the opening quote and
  // "Flur, ". The quote is never closed, so a reader that let quotes run over line breaks would
  // swallow the entry for Keller after it.
  const std::string quoted = FormatJournalLine(Entry("Flur, links", "verified", planned), JournalFormat::kUnchecked);
  std::string edited = done;
  edited[edited.find("Keller")] = 'k';  // "keller": a hand-edited location
  std::string changedBlock = done;
  changedBlock[changedBlock.find(",0000") + 3] = '1';  // a byte of `before` changed by hand
  // This line is complete and its check is right, but verified without an after-block cannot be
  // compared with the plan. It has to be rejected for its content.
  const std::string noAfter = FormatJournalLine(Entry("Keller", "verified", std::nullopt));
  // The fixed seed gives the same bytes on every run, because the standard defines the sequence of
  // mt19937.
  std::mt19937 random(24);
  std::string noise(300, '\0');
  for (char& byte : noise) byte = static_cast<char>(random() % 255 + 1);  // no line break (10) among them
  std::replace(noise.begin(), noise.end(), '\n', 'x');
  struct Case {
    std::string_view name;
    std::string text;
    std::string location;        // whose state the damage must leave alone
    LocationState expected;
    std::size_t damaged;         // the line named as damaged; 0: none
  };
  std::vector<Case> cases = {
      {"hand-edited location", Header() + edited + flur, "keller", LocationState::kOpen, 2},
      {"hand-edited block", Header() + changedBlock, "Keller", LocationState::kOpen, 2},
      {"verified without its after-block", Header() + noAfter, "Keller", LocationState::kOpen, 2},
      {"check cut off, line break kept", Header() + done.substr(0, done.size() - 3) + "\n" + flur, "Keller",
       LocationState::kOpen, 2},
      {"a torn quote of an unchecked journal hides no later line",
       std::string(kUncheckedJournalHeader) + "\n" + quoted.substr(0, 28) + "\n" +
           FormatJournalLine(Entry("Keller", "verified", planned), JournalFormat::kUnchecked),
       "Keller", LocationState::kDone, 2},
      {"random bytes after the header", Header() + noise + "\n" + flur, "Flur", LocationState::kFailed, 2},
  };
  // Torn at every field, and within it: the line break that the next
  // append writes makes no whole line of it.
  for (std::size_t cut = 1; cut + 1 < done.size(); ++cut) {
    cases.push_back({"torn", Header() + done.substr(0, cut) + ",torn\n" + flur, "Keller", LocationState::kOpen, 2});
  }
  for (const Case& test : cases) {
    const JournalText read = ParseJournal(test.text);
    EXPECT_EQ(test.expected, StateOf(read, test.location, planned)) << test.name;
    if (test.damaged != 0) {
      EXPECT_EQ(std::vector<std::size_t>{test.damaged}, read.damagedLines) << test.name;
    }
  }
}

// The first line decides. Several cases carry a valid entry under a wrong header, and it must not
// be counted. An empty file and a header without entries are journals with nothing in them yet,
// not foreign files.
TEST(Journal, AFileThatIsNoJournalIsNamedAsSuchAndNothingOfItIsRead) {
  const std::string entry = FormatJournalLine(Entry("Flur", "verified", FilledBlock(1)));
  const struct {
    std::string_view name;
    std::string text;
    bool foreign;
  } cases[] = {
      {"empty", "", false},
      {"a new journal's header alone", std::string(kJournalHeader), false},
      {"a plan", "Ort;Wippen;1A\nFlur;2;mode=dim-1-button\n" + entry, true},
      {"a .tkr file", "01\n00\n", true},
      {"a foreign CSV", "time,location\n" + entry, true},
      {"random bytes", std::string("\x89PNG\r\n\x1a\n\0\0", 10), true},
  };
  // What a message shows of the first line: printable, valid UTF-8, short.
  EXPECT_EQ("?PNG?", ParseJournal(std::string("\x89PNG\x1b\n", 6)).firstLine);
  EXPECT_EQ("Ort;B\xC3\xBCro", ParseJournal("Ort;B\xC3\xBCro\n").firstLine);
  // The text is cut to 60 characters, so a file without line breaks cannot flood a message. Above,
  // bytes that are no valid UTF-8 and control characters become ?, while the umlaut is kept.
  EXPECT_EQ(std::string(60, 'x'), ParseJournal(std::string(100, 'x') + "\n").firstLine);
  for (const auto& test : cases) {
    const JournalText read = ParseJournal(test.text);
    EXPECT_EQ(test.foreign, read.foreign) << test.name;
    if (test.foreign) {
      EXPECT_EQ(0u, read.entries) << test.name;
      EXPECT_FALSE(read.firstLine.empty()) << test.name;
    }
  }
}

TEST(Journal, ChecksAreTheCrc32OfTheRestOfTheLine) {
  EXPECT_EQ(0xCBF43926u, Crc32("123456789"));  // the check value of CRC-32/ISO-HDLC
  EXPECT_EQ(0u, Crc32(""));
  JournalEntry entry = Entry("Flur", "failed:detect", std::nullopt);
  // Address, before and after are all empty here. They leave empty fields between commas, so the
  // columns behind them keep their places.
  entry.address.reset();
  entry.before.reset();
  EXPECT_EQ("2026-12-16T16:40:12Z,Flur,0000A1B2,,failed:detect,,,1.0.0,", FormatJournalLine(entry).substr(0, 58));
  const std::string line = FormatJournalLine(entry);
  char check[9];
  // The 58 characters above end with the comma before the check. The check covers the first 57,
  // without that comma, and is written as eight capital hex digits with leading zeros. The ninth
  // byte of the buffer is for the closing null.
  std::snprintf(check, sizeof check, "%08X", static_cast<unsigned>(Crc32(line.substr(0, 57))));
  EXPECT_EQ(std::string(check) + "\n", line.substr(58));
}

TEST(Journal, OneRunAtATimeHoldsTheJournal) {
  const test::ScratchFolder folder("tkr-journal");
  const FilePath path = (folder.path() / "plan.journal.csv").native();
  Journal first(path);
  long holder = 0;
  ASSERT_FALSE(first.OpenForRun(holder));
#ifdef _WIN32
  // Windows locks per handle, so a second open in this process is refused too.
  Journal second(path);
  EXPECT_EQ(FileCause::kInUse, second.OpenForRun(holder).cause);
  Journal reader(path);
  EXPECT_FALSE(reader.Load()) << "reading stays open to others";
#endif
  // The identity taken from the open journal must match the one found by path, so that both ways
  // of naming the file lead to the same answer.
  EXPECT_EQ(first.Identity(), IdentityOf(path));
}

#ifndef _WIN32
// Another process holds the journal: refused at once, naming that process;
// free again once it ends, however it ends.
TEST(Journal, ASecondProcessIsRefusedUntilTheFirstEnds) {
  const test::ScratchFolder folder("tkr-journal");
  const FilePath path = (folder.path() / "plan.journal.csv").native();
  for (const bool killed : {false, true}) {
    // The child reports over `ready` once it has tried to open the journal, and then waits on
    // `release`. Without the first pipe the parent could try before the child holds the file, and
    // the refusal would depend on timing.
    int ready[2];
    int release[2];
    ASSERT_EQ(0, ::pipe(ready));
    ASSERT_EQ(0, ::pipe(release));
    const pid_t child = ::fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
      Journal held(path);
      long holder = 0;
      const char verdict = held.OpenForRun(holder) ? 'n' : 'y';
      (void)!::write(ready[1], &verdict, 1);
      char ignored;
      (void)!::read(release[0], &ignored, 1);  // until told, or until killed
      ::_exit(0);
    }
    // This read blocks until the child has sent its verdict: y if it holds the journal, n if
    // opening failed.
    char verdict = 0;
    ASSERT_EQ(1, ::read(ready[0], &verdict, 1));
    ASSERT_EQ('y', verdict);
    Journal second(path);
    long holder = 0;
    EXPECT_EQ(FileCause::kInUse, second.OpenForRun(holder).cause) << (killed ? "killed" : "ended");
    EXPECT_EQ(child, holder) << "the other run's process is named";
    if (killed) {
      ::kill(child, SIGKILL);
    } else {
      (void)!::write(release[1], "x", 1);
    }
    ::waitpid(child, nullptr, 0);
    // By now waitpid has returned, so the child is gone and its hold with it. Opening again before
    // that could still meet the old hold. Both ends of both pipes are closed because the next
    // round makes new ones.
    for (int end : {ready[0], ready[1], release[0], release[1]}) ::close(end);
    Journal after(path);
    EXPECT_FALSE(after.OpenForRun(holder)) << (killed ? "killed" : "ended");
  }
}
#endif

TEST(Journal, TimesAreUtcInIso8601) {
  EXPECT_EQ("1970-01-01T00:00:00Z", FormatUtc(0));
  // 1797439212 seconds are 20803 whole days and 60012 seconds, which is 16:40:12. The line below
  // takes the last second of a leap day.
  EXPECT_EQ("2026-12-16T16:40:12Z", FormatUtc(1797439212));
  EXPECT_EQ("2024-02-29T23:59:59Z", FormatUtc(1709251199));
}

}  // namespace
}  // namespace tkr::provision
