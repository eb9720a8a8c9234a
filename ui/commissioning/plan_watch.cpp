#include "ui/commissioning/plan_watch.h"

namespace tkr {

FileStamp StampOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {};
  return {true, (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime,
          (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow};
}

void PlanWatch::Watch(const std::wstring& plan, const std::wstring& journal) {
  m_plan = plan;
  m_journal = journal;
  m_planStamp = StampOf(plan);
  m_journalStamp = StampOf(journal);
}

PlanWatch::Change PlanWatch::Check() {
  if (m_plan.empty()) return Change::kNone;
  const FileStamp plan = StampOf(m_plan);
  const FileStamp journal = StampOf(m_journal);
  const Change change = plan != m_planStamp         ? Change::kPlan
                        : journal != m_journalStamp ? Change::kJournal
                                                    : Change::kNone;
  m_planStamp = plan;
  m_journalStamp = journal;
  return change;
}

}  // namespace tkr
