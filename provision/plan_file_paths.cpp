// The plan's files as std::filesystem paths, for the console tool. Apart
// from the rest, so a program that reads plans by FilePath alone (the window)
// links none of std::filesystem.
#include "provision/plan_files.h"

namespace tkr::provision {

std::filesystem::path NamedFilePath(const std::filesystem::path& plan, const std::string& file) {
  return NamedFileAt(plan.native(), file);
}

PlanFile ReadPlanFile(const std::filesystem::path& path, const NamedTkrLoader& load) {
  return ReadPlanAt(path.native(), [&load](const FilePath& named, ConfigBlock& block) { return load(named, block); });
}

}  // namespace tkr::provision
