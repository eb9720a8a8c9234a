/*
 * Turns attempts into journal lines and a journal back into the last entry of each location. Bytes
 * read go through ReadInto to JournalReader, which cuts them into lines; a line passes Checked (in
 * the checked format), ParseCsv and EntryOf before JournalText::Add takes it. Journal owns the
 * file: OpenForRun must succeed before Append, and what it learns of the file's end, empty_ and
 * endsInLine_, decides what Append writes ahead of its first line. Append also adds the entry to
 * the text in memory, so StateOf sees it without another read.
 */
#include "provision/journal.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "config/file_access.h"
#include "config/mode_keys.h"
#include "device/hex_text.h"
#include "provision/csv_records.h"
#include "provision/journal_file.h"
#include "provision/location_names.h"

namespace tkr::provision {
namespace {

// The names in the unchecked header. The check is not among them: Checked cuts it off before the
// fields are counted.
constexpr std::size_t kJournalFields = 8;

std::string Hex(const std::optional<ConfigBlock>& block) { return block ? HexRun(*block) : std::string(); }

// nullopt in `block` for an empty field; false for anything but 66 hex digits.
bool ParseHex(std::string_view text, std::optional<ConfigBlock>& block) {
  if (text.empty()) return true;
  if (text.size() != 2 * kBlockSize) return false;
  ConfigBlock parsed{};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Small letters are refused, as the -1 shows.
    const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (value < 0) return false;
    // The first digit of a pair ends up as the high half: "3F" gives 3, then 3 * 16 + 15 = 63.
    // This relies on `parsed` starting at zero.
    parsed[i / 2] = static_cast<std::uint8_t>(parsed[i / 2] * 16 + value);
  }
  block = parsed;
  return true;
}

bool ValidResult(std::string_view result) {
  // A result missing from this list makes its line read back as damaged, so a new step needs its
  // entry here.
  static constexpr std::array<std::string_view, 7> kResults = {
      "verified", "unchanged", "failed:detect", "failed:type", "failed:read", "failed:write", "failed:verify"};
  for (std::string_view known : kResults) {
    if (result == known) return true;
  }
  return false;
}

// Takes the fields in the order FormatJournalLine writes them; one bad field drops the whole
// entry.
std::optional<JournalEntry> EntryOf(const CsvRecord& record) {
  if (record.fields.size() != kJournalFields) return std::nullopt;
  JournalEntry entry;
  entry.time = record.fields[0];
  entry.location = record.fields[1];
  entry.dongle = record.fields[2];
  // An empty address is valid, as no switch answered; one that holds text must parse.
  if (!record.fields[3].empty()) {
    entry.address = ParseBusAddress(record.fields[3]);
    if (!entry.address) return std::nullopt;
  }
  entry.result = record.fields[4];
  entry.version = record.fields[7];
  if (!ValidResult(entry.result) || entry.time.empty() || !ParseHex(record.fields[5], entry.before) ||
      !ParseHex(record.fields[6], entry.after)) {
    return std::nullopt;
  }
  // StateOf compares `after` with the planned block; a done entry without it would look as if the
  // plan had changed.
  if (entry.Done() && !entry.after) return std::nullopt;
  return entry;
}

constexpr std::size_t kCheckDigits = 8;
// What closes a torn last line before the next one is appended: its bytes
// stay for a person to see, and as a field too many (or a check that cannot
// match) it can never read as a whole entry.
constexpr std::string_view kTornMark = ",torn\n";
// Room for a line: 200 bytes of fixed fields and a long location.
constexpr std::size_t kLineReserve = 4096;

// Leading zeros are kept, so the check has a fixed width that Checked can test. The extra byte of
// the buffer is for the terminating null.
std::string CheckOf(std::string_view line) {
  char digits[kCheckDigits + 1];
  std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(Crc32(line)));
  return digits;
}

// The line without its check, or nullopt when its check does not match.
std::optional<std::string_view> Checked(std::string_view line) {
  // The check holds no comma, so the last comma is the one before it, whatever a quoted location
  // contains. The comparison is by text: a check in small letters does not match.
  const std::size_t comma = line.rfind(',');
  if (comma == std::string_view::npos || line.size() - comma - 1 != kCheckDigits) return std::nullopt;
  const std::string_view body = line.substr(0, comma);
  if (line.substr(comma + 1) != CheckOf(body)) return std::nullopt;
  return body;
}

// The start of a foreign file's first line as a message can show it: valid
// UTF-8 without control characters, anything else as '?', at most 60
// characters.
std::string Shown(std::string_view line) {
  std::string shown;
  std::size_t characters = 0;
  // Counts characters, not bytes: a sequence of three bytes moves i by 3 but uses up one of the
  // 60.
  for (std::size_t i = 0; i < line.size() && characters < 60; ++characters) {
    const auto lead = static_cast<unsigned char>(line[i]);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so 2 bytes. A continuation byte
    // such as 0x80 matches no pattern, gets 0 and is shown as '?'.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    bool valid = length != 0 && i + length <= line.size() && (length > 1 || (lead >= 0x20 && lead != 0x7F));
    for (std::size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(line[i + k]) >> 6) == 2;
    if (valid) {
      shown.append(line.substr(i, length));
      i += length;
    } else {
      shown += '?';
      ++i;
    }
  }
  return shown;
}

std::optional<JournalEntry> EntryOfLine(std::string_view line) {
  const std::vector<CsvRecord> records = ParseCsv(line, ',');
  // A bare CR inside the line would make ParseCsv return two records. `complete` is no use here:
  // the line comes without its break, so it is false even for a whole one.
  if (records.size() != 1 || records.front().openQuote) return std::nullopt;
  return EntryOf(records.front());
}

}  // namespace

// Works a byte at a time through a table built on the first call. Low bits go first, which is why
// the polynomial is in its reversed form and the shifts go right. Empty input gives 0, and
// "123456789" gives CBF43926. Existing journals depend on this result: any change to it would make
// their lines read as damaged.
std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char byte : bytes) crc = kTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string FormatJournalLine(const JournalEntry& entry, JournalFormat format) {
  const std::array<std::string, kJournalFields> fields = {
      entry.time,   entry.location,     entry.dongle,      entry.address ? FormatBusAddress(*entry.address) : "",
      entry.result, Hex(entry.before), Hex(entry.after), entry.version};
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // One physical line per record whatever a name holds (a .tkr file's
    // name may hold a line break; a plan's locations cannot).
    std::string field = fields[i];
    // Must come before the quoting: CsvField would keep a line break inside quotes, but
    // JournalReader cuts at LF without looking at quotes. The test for c >= 0 spares the bytes of
    // UTF-8 characters where char is signed.
    std::replace_if(field.begin(), field.end(), [](char c) { return c >= 0 && c < 0x20; }, '?');
    if (i != 0) line += ',';
    line += CsvField(field, ',');
  }
  // The check covers the line as written, quotes included, but neither the comma before the check
  // nor the line break. Checked has to cut at the same place.
  if (format == JournalFormat::kChecked) line += ',' + CheckOf(line);
  return line + '\n';
}

void JournalText::Add(JournalEntry entry) {
  ++entries;
  // Keyed as the plan compares locations, so a location written in other
  // letter case since keeps its history.
  std::string location = LocationKey(entry.location);
  // A later entry replaces the earlier one of its location, so entries must be added in file
  // order. `entries` counts both.
  last.insert_or_assign(std::move(location), std::move(entry));
}

// A piece may end anywhere: after "ab" and then "c\nd", Line gets "abc" and "d" waits in pending_.
// Lines that lie whole within a piece are passed on without a copy.
void JournalReader::Feed(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) {
      pending_.append(bytes);
      return;
    }
    if (pending_.empty()) {
      Line(bytes.substr(0, end));
    } else {
      pending_.append(bytes.substr(0, end));
      Line(pending_);
      pending_.clear();
    }
    bytes.remove_prefix(end + 1);
  }
}

// Hands the text over by move and leaves line_ as it is, so a reader serves for one text.
JournalText JournalReader::Finish() {
  if (!pending_.empty()) {
    if (line_ == 0) {
      Line(pending_);  // the header alone, not yet ended, still says what the file is
    } else {
      // Counted although not read, so that Append can tell a torn entry (2 lines or more) from a
      // header without its break (1).
      ++line_;
      text_.tornLastLine = !text_.foreign;  // cut off: never trusted, whatever it holds
    }
  }
  pending_.clear();
  text_.lines = line_;
  return std::move(text_);
}

void JournalReader::Line(std::string_view line) {
  ++line_;
  // The lines of a foreign file are still counted, but nothing more is read from them.
  if (text_.foreign) return;
  // Has to go before the header and the check are compared, as neither includes the CR of a file
  // saved with CR LF.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line_ == 1) {
    if (line == kJournalHeader) {
      text_.format = JournalFormat::kChecked;
    } else if (line == kUncheckedJournalHeader) {
      text_.format = JournalFormat::kUnchecked;
    } else {
      text_.foreign = true;
      text_.firstLine = Shown(line);
    }
    return;
  }
  // An empty line is neither an entry nor damage.
  if (line.empty()) return;
  std::optional<std::string_view> body = line;
  if (text_.format == JournalFormat::kChecked) body = Checked(line);
  std::optional<JournalEntry> entry = body ? EntryOfLine(*body) : std::nullopt;
  if (entry) {
    // Copied first, because the next line moves the entry away.
    if (all_ != nullptr) all_->push_back(*entry);
    text_.Add(std::move(*entry));
  } else {
    text_.damagedLines.push_back(line_);
  }
}

JournalText ParseJournal(std::string_view text) {
  JournalReader reader;
  reader.Feed(text);
  return reader.Finish();
}

std::vector<JournalEntry> ListJournal(std::string_view text) {
  std::vector<JournalEntry> all;
  JournalReader reader(&all);
  reader.Feed(text);
  // The returned text is dropped; the entries have already gone to `all` through the reader's
  // pointer. Foreign text gives an empty list.
  reader.Finish();
  return all;
}

std::string_view LocationStateKey(LocationState state) {
  switch (state) {
    case LocationState::kOpen: return "open";
    case LocationState::kDone: return "done";
    case LocationState::kFailed: return "failed";
    case LocationState::kChanged: return "changed";
  }
  return "open";
}

// The pointer leads into `journal`: a later Add for the same location changes what it shows, and
// it must not outlive the map.
const JournalEntry* LastEntry(const JournalText& journal, std::string_view location) {
  const auto found = journal.last.find(LocationKey(location));
  return found == journal.last.end() ? nullptr : &found->second;
}

// Failure is judged before the blocks are compared, so a failed attempt stays kFailed even if its
// `after` equals the plan. If block A was verified and the plan now gives B, the state is
// kChanged.
LocationState StateOf(const JournalText& journal, std::string_view location, const ConfigBlock& planned) {
  const JournalEntry* last = LastEntry(journal, location);
  if (last == nullptr) return LocationState::kOpen;
  if (!last->Done()) return LocationState::kFailed;
  return last->after == planned ? LocationState::kDone : LocationState::kChanged;
}

Journal::Journal(FilePath path) : path_(std::move(path)) {}

Journal::~Journal() = default;

namespace {

// Piece by piece through `file` (an InputFile or the locked JournalFile).
template <typename File>
FileError ReadInto(File& file, JournalText& text, bool& empty, bool& endsInLine) {
  JournalReader reader;
  std::array<std::uint8_t, 65536> buffer{};
  std::size_t count = 0;
  // Starts as a line break so that an empty file does not count as ending inside a line.
  char lastByte = '\n';
  empty = true;
  do {
    // After a read error `text` is left as the caller reset it; the lines read so far go with the
    // reader.
    if (FileError error = file.Read(buffer, count)) return error;
    if (count == 0) break;
    empty = false;
    lastByte = static_cast<char>(buffer[count - 1]);
    reader.Feed({reinterpret_cast<const char*>(buffer.data()), count});
  } while (true);
  text = reader.Finish();
  endsInLine = lastByte != '\n';
  return {};
}

}  // namespace

FileError Journal::Load() {
  text_ = {};
  InputFile file;
  if (FileError error = file.Open(path_)) {
    // No file yet means no attempts yet, so this one cause is reported as success.
    return error.cause == FileCause::kNotFound ? FileError{} : error;
  }
  return ReadInto(file, text_, empty_, endsInLine_);
}

// The lock comes before the read, or another run could append in between and this one would work
// from an outdated state. Reserve comes before any switch is touched, so a lack of room shows up
// early. file_ is set last: on an error the local file object goes and the journal does not take
// it over.
FileError Journal::OpenForRun(long& holder) {
  text_ = {};
  holder = 0;
  auto file = std::make_unique<JournalFile>();
  if (FileError error = file->Open(path_)) return error;
  if (FileError error = file->Lock(holder)) return error;
  if (FileError error = ReadInto(*file, text_, empty_, endsInLine_)) return error;
  if (FileError error = file->Reserve(kLineReserve)) return error;
  identity_ = file->Identity();
  file_ = std::move(file);
  return {};
}

FileError Journal::Append(const JournalEntry& entry) {
  std::string bytes;
  // A new journal gets the checked format; an old one keeps its own, so
  // that its header always tells how its lines read.
  if (empty_) bytes = std::string(kJournalHeader) + '\n';
  // If the header alone lacks its break, a line break completes it. A torn entry gets the mark:
  // its last field is then "torn", 4 characters where Checked wants 8.
  if (endsInLine_) bytes += text_.lines == 1 ? std::string_view("\n") : kTornMark;
  bytes += FormatJournalLine(entry, text_.format);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  // The flags change after a successful write, so after a failure the next call puts the header or
  // the mark in front again.
  if (FileError error = file_->Append({data, bytes.size()})) return error;
  empty_ = false;
  endsInLine_ = false;
  text_.Add(entry);
  return {};
}

std::string FormatUtc(std::int64_t secondsSinceEpoch) {
  using namespace std::chrono;
  const sys_seconds time{seconds(secondsSinceEpoch)};
  // floor rather than a cast, which rounds towards zero: -1 second is 23:59:59 on 1969-12-31,
  // where a cast would give 1970-01-01 and a negative time of day.
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

}  // namespace tkr::provision
