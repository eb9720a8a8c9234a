// Lists of text numbers, by the names of i18n/string_ids.h. Kept by hand;
// string_ids.h includes it, so its callers see them.
#pragma once

#include <array>

#include "i18n/string_ids.h"

namespace tkr {

// Captions of the four key-side frames, indexed 1A, 1B, 2A, 2B.
inline constexpr std::array<unsigned, 4> kStrKeySideCaptions = {kStrKeySide1A, kStrKeySide1B,
                                                                kStrKeySide2A, kStrKeySide2B};

// The kStrCause* texts, indexed like FileCause (config/file_cause.h); a cause
// past the end has no text of ours and takes the system's.
inline constexpr std::array<unsigned, 8> kStrFileCauses = {
    kStrCauseNotFound, kStrCauseAccessDenied, kStrCauseInUse,    kStrCausePathTooLong,
    kStrCauseDiskFull, kStrCauseNotAFile,     kStrCauseBrokenLink, kStrCauseTooLarge};

// The steps' names, indexed like provision::Step: detect, type, read, write, verify.
inline constexpr std::array<unsigned, 5> kStrSteps = {kStrStepDetect, kStrStepType, kStrStepRead, kStrStepWrite,
                                                      kStrStepVerify};

}  // namespace tkr
