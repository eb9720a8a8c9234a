/*
 * Judges from the files' bytes which iowkit.dll would be loaded and whether it can serve, adding
 * its findings to the Diagnosis. FindLibrary reads the candidate of each folder in the given order
 * and picks one; LibraryChecks reports its path, version and machine, and OrdinalsCheck looks
 * through its exports. Each stage relies on the one before, so a missing library, an unusable
 * image or a missing ordinal ends the run with a failure and false. A missing version only warns.
 */
#include "device/diagnosis_library.h"

#include <algorithm>

#include "device/pe_image.h"
#include "device/pe_tables.h"
#include "i18n/string_ids.h"

namespace tkr {
namespace {

// The ordinals the kit loader resolves, all or nothing.
constexpr std::uint32_t kKitOrdinals[] = {1, 2, 3, 4, 11};

// `folder` points into the caller's list of folders, which must therefore outlive the result; path
// and image are owned.
struct Found {
  const KitFolder* folder = nullptr;
  std::string path;
  std::string image;
  PeMachine machine;
};

// The first 64-bit image in the loader's order, after warnings for each
// image of another machine it passes over; else the first image it found.
std::optional<Found> FindLibrary(Diagnosis& diagnosis, const std::vector<KitFolder>& folders,
                                 const LibraryFiles& files) {
  std::vector<Found> images;
  for (const KitFolder& folder : folders) {
    const std::string path = folder.folder + files.separator + "iowkit.dll";
    std::optional<std::string> image = files.read(path);
    if (!image) continue;
    // Must come before the push_back below, which moves the image's bytes away.
    const PeMachine machine = ReadPeMachine(*image);
    images.push_back({&folder, path, std::move(*image), machine});
  }
  // An image whose machine cannot be read ends the search as a 64-bit one does: it is not passed
  // over, and LibraryChecks then fails it under "image".
  const auto loaded = std::find_if(images.begin(), images.end(), [](const Found& found) {
    return !found.machine.valid || found.machine.machine == kMachineAmd64;
  });
  if (images.empty()) return std::nullopt;
  // Only images for other machines were found. The first is returned without a passed-over
  // warning, because LibraryChecks reports it as the failure itself.
  if (loaded == images.end()) return std::move(images.front());
  for (auto passed = images.begin(); passed != loaded; ++passed) {
    const std::string machine = MachineName(passed->machine.machine);
    diagnosis.Warn("library", Said(kStrDoctorKitPassedOver, {passed->path, machine}),
                   {{"path", passed->path}, {"folder", passed->folder->key}, {"machine", machine}, {"passedOver", true}});
  }
  return std::move(*loaded);
}

bool OrdinalsCheck(Diagnosis& diagnosis, const std::string& image) {
  const PeTables tables = ReadPeTables(image);
  if (!tables.valid) {
    diagnosis.Fail("ordinals", ProblemKind::kNoDongle, Said(kStrDoctorKitNoImage, {tables.problem}));
    return false;
  }
  std::vector<std::uint32_t> missing;
  for (std::uint32_t ordinal : kKitOrdinals) {
    // binary_search relies on the exports being in ascending order. With exports 1, 2, 3, 4 the
    // list of missing ordinals is 11 alone.
    if (!std::binary_search(tables.exports.begin(), tables.exports.end(), ordinal)) missing.push_back(ordinal);
  }
  if (!missing.empty()) {
    std::string list;
    for (std::uint32_t ordinal : missing) list += (list.empty() ? "" : ", ") + std::to_string(ordinal);
    diagnosis.Fail("ordinals", ProblemKind::kNoDongle, Said(kStrDoctorKitLacksOrdinals, {list}),
                   {{"missing", missing}});
    return false;
  }
  // The fact is an empty list rather than null, so a front end finds a list under "missing" in
  // this case too.
  diagnosis.Ok("ordinals", Said(kStrDoctorKitOrdinals), {{"missing", std::vector<std::string>()}});
  return true;
}

}  // namespace

bool LibraryChecks(Diagnosis& diagnosis, const std::vector<KitFolder>& folders, const std::string& program,
                   const LibraryFiles& files) {
  const std::optional<Found> found = FindLibrary(diagnosis, folders, files);
  if (!found) {
    diagnosis.Fail("library", ProblemKind::kNoDongle, Said(kStrDoctorKitMissing, {program, program}),
                   {{"path", nullptr}});
    return false;
  }
  diagnosis.Ok("library", Said(kStrDoctorKitFound, {found->path, found->folder->name}),
               {{"path", found->path}, {"folder", found->folder->key}});

  if (const std::optional<std::string> version = files.version(found->path)) {
    diagnosis.Ok("version", Said(kStrDoctorKitVersion, {*version}), {{"version", *version}});
  } else {
    diagnosis.Warn("version", Said(kStrDoctorKitNoVersion), {{"version", nullptr}});
  }

  const PeMachine& machine = found->machine;
  if (!machine.valid) {
    diagnosis.Fail("image", ProblemKind::kNoDongle, Said(kStrDoctorKitNoImage, {machine.problem}),
                   {{"machine", nullptr}});
    return false;
  }
  const std::string name = MachineName(machine.machine);
  if (machine.machine != kMachineAmd64) {
    diagnosis.Fail("image", ProblemKind::kNoDongle, Said(kStrDoctorKitWrongImage, {name, program}),
                   {{"machine", name}});
    return false;
  }
  diagnosis.Ok("image", Said(kStrDoctorKitImage, {name}), {{"machine", name}});
  // Reached only with a readable 64-bit image, so the export table decides the result.
  return OrdinalsCheck(diagnosis, found->image);
}

}  // namespace tkr
