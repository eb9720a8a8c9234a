#include "provision/journal.h"

#include <array>
#include <chrono>
#include <cstdio>

#include "config/file_access.h"
#include "config/mode_keys.h"
#include "provision/csv_records.h"

namespace tkr::provision {
namespace {

constexpr std::size_t kJournalFields = 8;

std::string Hex(const std::optional<ConfigBlock>& block) {
  if (!block) return {};
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (std::uint8_t byte : *block) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

// nullopt in `block` for an empty field; false for anything but 66 hex digits.
bool ParseHex(std::string_view text, std::optional<ConfigBlock>& block) {
  if (text.empty()) return true;
  if (text.size() != 2 * kBlockSize) return false;
  ConfigBlock parsed{};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (value < 0) return false;
    parsed[i / 2] = static_cast<std::uint8_t>(parsed[i / 2] * 16 + value);
  }
  block = parsed;
  return true;
}

bool ValidResult(std::string_view result) {
  static constexpr std::array<std::string_view, 7> kResults = {
      "verified", "unchanged", "failed:detect", "failed:type", "failed:read", "failed:write", "failed:verify"};
  for (std::string_view known : kResults) {
    if (result == known) return true;
  }
  return false;
}

std::optional<JournalEntry> EntryOf(const CsvRecord& record) {
  if (record.fields.size() != kJournalFields) return std::nullopt;
  JournalEntry entry;
  entry.time = record.fields[0];
  entry.location = record.fields[1];
  entry.dongle = record.fields[2];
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
  if (entry.Done() && !entry.after) return std::nullopt;
  return entry;
}

}  // namespace

std::string FormatJournalLine(const JournalEntry& entry) {
  const std::array<std::string, kJournalFields> fields = {
      entry.time,   entry.location,     entry.dongle,      entry.address ? FormatBusAddress(*entry.address) : "",
      entry.result, Hex(entry.before), Hex(entry.after), entry.version};
  std::string line;
  for (const std::string& field : fields) {
    if (!line.empty() || &field != fields.data()) line += ',';
    line += CsvField(field, ',');
  }
  return line + '\n';
}

JournalText ParseJournal(std::string_view text) {
  JournalText journal;
  for (const CsvRecord& record : ParseCsv(text, ',')) {
    if (!record.complete) {
      journal.tornLastLine = true;
      continue;
    }
    if (record.line == 1 && record.fields.size() == kJournalFields && record.fields[0] == "time") continue;
    if (std::optional<JournalEntry> entry = EntryOf(record)) {
      journal.entries.push_back(std::move(*entry));
    } else {
      journal.damagedLines.push_back(record.line);
    }
  }
  return journal;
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

const JournalEntry* LastEntry(const JournalText& journal, std::string_view location) {
  for (auto it = journal.entries.rbegin(); it != journal.entries.rend(); ++it) {
    if (it->location == location) return &*it;
  }
  return nullptr;
}

LocationState StateOf(const JournalText& journal, std::string_view location, const ConfigBlock& planned) {
  const JournalEntry* last = LastEntry(journal, location);
  if (last == nullptr) return LocationState::kOpen;
  if (!last->Done()) return LocationState::kFailed;
  return last->after == planned ? LocationState::kDone : LocationState::kChanged;
}

FileError Journal::Load() {
  text_ = {};
  empty_ = true;
  endsInLine_ = false;
  InputFile file;
  if (FileError error = file.Open(path_)) {
    return error.cause == FileCause::kNotFound ? FileError{} : error;
  }
  std::string bytes;
  std::array<std::uint8_t, 65536> buffer{};
  std::size_t count = 0;
  do {
    if (FileError error = file.Read(buffer, count)) return error;
    bytes.append(reinterpret_cast<const char*>(buffer.data()), count);
  } while (count != 0);
  text_ = ParseJournal(bytes);
  empty_ = bytes.empty();
  endsInLine_ = !bytes.empty() && bytes.back() != '\n';
  return {};
}

FileError Journal::Append(const JournalEntry& entry) {
  std::string bytes;
  if (empty_) bytes = std::string(kJournalHeader) + '\n';
  if (endsInLine_) bytes += '\n';  // the torn line stays a line of its own, ignored
  bytes += FormatJournalLine(entry);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (FileError error = AppendDurably(path_, {data, bytes.size()})) return error;
  empty_ = false;
  endsInLine_ = false;
  text_.entries.push_back(entry);
  return {};
}

std::string FormatUtc(std::int64_t secondsSinceEpoch) {
  using namespace std::chrono;
  const sys_seconds time{seconds(secondsSinceEpoch)};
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
