// The journal of a plan or a .tkr file: one CSV line per attempt on a
// switch, appended and synced before the next step, so it survives a crash.
// A line cut off by a power loss (the last one, without its line break) is
// ignored, never misread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "block/config_block.h"
#include "config/file_cause.h"
#include "config/file_path.h"

namespace tkr::provision {

inline constexpr std::string_view kJournalHeader = "time,location,dongle,address,result,before,after,version";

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

std::string FormatJournalLine(const JournalEntry& entry);  // with its line break

struct JournalText {
  std::vector<JournalEntry> entries;
  std::vector<std::size_t> damagedLines;  // lines that are no entry, ignored
  bool tornLastLine = false;              // the text ends inside a line, which was ignored
};

JournalText ParseJournal(std::string_view text);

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
  explicit Journal(FilePath path) : path_(std::move(path)) {}

  // Reads the file; a missing file is an empty journal.
  FileError Load();
  const JournalText& Text() const { return text_; }

  // Writes the line whole, flushed and synced, behind the header on a new
  // file and after a line break that ends a torn last line; then the entry
  // counts in Text().
  FileError Append(const JournalEntry& entry);

 private:
  FilePath path_;
  JournalText text_;
  bool empty_ = true;        // no byte in the file yet
  bool endsInLine_ = false;  // the file ends without a line break
};

// "2026-12-16T16:40:12Z" for seconds since 1970 (UTC).
std::string FormatUtc(std::int64_t secondsSinceEpoch);

}  // namespace tkr::provision
