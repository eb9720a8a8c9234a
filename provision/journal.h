// The journal of a plan or a .tkr file: one CSV line per attempt on a
// switch, appended and synced before the next step, so it survives a crash.
// Each line is a record of its own and ends in the CRC-32 of the rest of
// it, so a line cut off by a power loss or changed by hand is told apart
// from a whole one wherever it stands, and never counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "block/config_block.h"
#include "config/file_cause.h"
#include "config/file_path.h"
#include "provision/journal_file.h"

namespace tkr::provision {

// The header of a journal whose lines carry their check; its last name is
// the format's version.
inline constexpr std::string_view kJournalHeader = "time,location,dongle,address,result,before,after,version,check-2";
// Journals written before the check: read, and appended to, as they were.
inline constexpr std::string_view kUncheckedJournalHeader = "time,location,dongle,address,result,before,after,version";

// result: "verified", "unchanged", or "failed:<step>" with step one of
// detect, type, read, write, verify.
struct JournalEntry {
  std::string time;  // UTC, ISO 8601, e.g. 2026-12-16T16:40:12Z
  std::string location;
  std::string dongle;                   // the dongle's serial number where the kit knows it
  std::optional<std::uint8_t> address;  // nullopt: no switch answered
  std::string result;
  std::optional<ConfigBlock> before;  // key-side order; nullopt where it was not read
  std::optional<ConfigBlock> after;
  std::string version;

  bool Done() const { return result == "verified" || result == "unchanged"; }
};

enum class JournalFormat {
  kUnchecked,  // lines without their check: a torn line can look whole
  kChecked,    // every line ends in its CRC-32
};

// The line with its line break; with its check in the checked format.
std::string FormatJournalLine(const JournalEntry& entry, JournalFormat format = JournalFormat::kChecked);

// CRC-32 (IEEE 802.3, as zip and PNG use it).
std::uint32_t Crc32(std::string_view bytes);

// What a journal says, kept small: the last entry of each location, which
// is all that decides a location's state.
struct JournalText {
  JournalFormat format = JournalFormat::kChecked;  // a new journal gets the check
  std::unordered_map<std::string, JournalEntry> last;  // by LocationKey
  std::size_t entries = 0;                // whole entries read
  std::size_t lines = 0;                  // lines of the text, the header and a torn one included
  std::vector<std::size_t> damagedLines;  // lines that are no whole entry: ignored
  bool tornLastLine = false;              // the text ends inside a line, which was ignored
  // Not empty, and the first line is no journal header: nothing of it was
  // read. `firstLine` says what it holds instead: its start, printable.
  bool foreign = false;
  std::string firstLine;

  void Add(JournalEntry entry);
};

// Reads a journal piece by piece, each line on its own, so that reading a
// large one holds little more than its index.
class JournalReader {
 public:
  // all: where every whole entry goes too, in order; null for none.
  explicit JournalReader(std::vector<JournalEntry>* all = nullptr) : all_(all) {}
  void Feed(std::string_view bytes);
  // The text so far, the rest without a line break counted as torn.
  JournalText Finish();

 private:
  void Line(std::string_view line);

  std::vector<JournalEntry>* all_;
  JournalText text_;
  std::string pending_;  // the start of a line not yet ended
  std::size_t line_ = 0;
};

JournalText ParseJournal(std::string_view text);
// Every whole entry of `text`, in order: for a person or a test to list.
std::vector<JournalEntry> ListJournal(std::string_view text);

enum class LocationState {
  kOpen,     // no attempt yet
  kDone,     // the last attempt ended verified or unchanged with the block the plan gives now
  kFailed,   // the last attempt failed
  kChanged,  // done, but for a block the plan no longer gives
};

std::string_view LocationStateKey(LocationState state);  // "open", "done", "failed", "changed"

// The last entry of `location`, or null.
const JournalEntry* LastEntry(const JournalText& journal, std::string_view location);
LocationState StateOf(const JournalText& journal, std::string_view location, const ConfigBlock& planned);

// The journal file: read once, then appended to line by line.
class Journal {
 public:
  explicit Journal(FilePath path);
  ~Journal();

  // Reads the file without writing to it; a missing file is an empty journal.
  FileError Load();
  // For a run that writes switches, before the dongle is opened: opens the
  // file for appending (creating it), locks it for this run (kInUse when
  // another run holds it; `holder` then names its process where the system
  // tells, else 0), reads it through that lock and shows that a line can be
  // written. The lock is held until the journal is destroyed.
  FileError OpenForRun(long& holder);
  const JournalText& Text() const { return text_; }
  const FileIdentity& Identity() const { return identity_; }

  // Writes the line whole, flushed and synced, behind the header on a new
  // file and after a mark that closes a torn last line for good; then the
  // entry counts in Text(). A line that cannot be written whole leaves the
  // file as it was. Needs OpenForRun.
  FileError Append(const JournalEntry& entry);

 private:
  FilePath path_;
  std::unique_ptr<JournalFile> file_;
  FileIdentity identity_;
  JournalText text_;
  bool empty_ = true;        // no byte in the file yet
  bool endsInLine_ = false;  // the file ends without a line break
};

// "2026-12-16T16:40:12Z" for seconds since 1970 (UTC).
std::string FormatUtc(std::int64_t secondsSinceEpoch);

}  // namespace tkr::provision
