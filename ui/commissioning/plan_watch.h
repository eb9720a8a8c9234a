// Whether the plan or its journal changed on disk since they were read: the
// plan edited in a spreadsheet, the journal written by a console station on
// the same plan. A timer asks by each file's time and size, which needs no
// handle held open on the folder (an editor that saves by replacing the file
// is seen just the same) and works on network drives.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace tkr {

struct FileStamp {
  bool exists = false;
  std::uint64_t writeTime = 0;
  std::uint64_t size = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::wstring& path);

class PlanWatch {
 public:
  enum class Change { kNone, kJournal, kPlan };

  // Takes the files' stamps now as the ones read.
  void Watch(const std::wstring& plan, const std::wstring& journal);
  // The journal was read again now (a run appended to it).
  void JournalRead() { m_journalStamp = StampOf(m_journal); }
  // What changed since Watch or the last Check that saw a change; a plan
  // change includes its journal's.
  Change Check();

 private:
  std::wstring m_plan;  // empty: watching nothing
  std::wstring m_journal;
  FileStamp m_planStamp;
  FileStamp m_journalStamp;
};

}  // namespace tkr
