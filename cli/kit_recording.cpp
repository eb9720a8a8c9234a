// --record FILE and --kit replay:FILE: the recording kit wrapped round any
// other, and the kit that answers from a recording.
#include <fstream>
#include <utility>

#include "cli/kit_choice.h"
#include "cli/messages.h"
#include "cli/step_failure.h"
#include "device/kit_replay.h"
#include "i18n/format_text.h"
#include "i18n/string_ids.h"
#include "tkr_version.h"

namespace tkr::cli {
namespace {

#ifdef _WIN32
constexpr const char* kPlatform = "windows";
#else
constexpr const char* kPlatform = "linux";
#endif

// A recorded fault as the kit that recorded it would have told it.
Failure FailureOfFault(DongleFaultKind kind, const std::string& operation) {
  DongleFault fault;
  fault.kind = kind;
  return Failure{static_cast<ExitCode>(ExitCodeOf(kind)),
                 DescribeDongleFault(fault, StepWord(operation), MessageLanguage())};
}

Failure MismatchFailure(const ReplayMismatch& mismatch, UiLanguage language) {
  const std::string index = std::to_string(mismatch.index);
  const std::string_view recorded =
      mismatch.recorded.empty() ? TextOf(language, kStrReplayRecordingEnded) : mismatch.recorded;
  const std::string_view actual = mismatch.actual.empty() ? TextOf(language, kStrReplayRunEnded) : mismatch.actual;
  return Failure{ExitCode::kDeviceFailed,
                 FormatText(TextOf(language, kStrReplayMismatch), {index, recorded, actual})};
}

struct Recorded {
  Recorded(KitBackend kit, RecordingSink& sink, RecorderOptions options)
      : inner(std::move(kit)), recorder(inner.functions, sink, std::move(options)) {}
  KitBackend inner;
  KitRecorder recorder;
};

}  // namespace

Result<KitBackend> ReplayBackend(const std::string& file, UiLanguage language) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return Failure{ExitCode::kFileFailed,
                   FormatText(TextOf(language, kStrRecordingUnreadable), {file, "it cannot be opened"})};
  }
  std::variant<Recording, std::string> parsed = ParseRecording(in);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    return Failure{ExitCode::kFileFailed, FormatText(TextOf(language, kStrRecordingUnreadable), {file, *error})};
  }
  auto replay = std::make_shared<KitReplay>(std::move(std::get<Recording>(parsed)));
  KitBackend backend;
  backend.functions = replay->Kit();
  backend.openFailure = [replay, file, language] {
    if (replay->Mismatch()) return MismatchFailure(*replay->Mismatch(), language);
    if (replay->LastFault() != DongleFaultKind::kNone) return FailureOfFault(replay->LastFault(), {});
    return Failure{ExitCode::kNoDongle, FormatText(TextOf(language, kStrReplayNoDongle), {file})};
  };
  backend.deviceFault = [replay, language](const std::string& operation) -> std::optional<Failure> {
    if (replay->Mismatch()) return MismatchFailure(*replay->Mismatch(), language);
    if (replay->LastFault() == DongleFaultKind::kNone) return std::nullopt;
    return FailureOfFault(replay->LastFault(), operation);
  };
  backend.serialOf = [replay](DongleHandle) { return replay->Source().header.serial; };
  backend.faultKind = [replay] { return replay->LastFault(); };
  backend.verdict = [replay, language]() -> std::optional<Failure> {
    if (const std::optional<ReplayMismatch> mismatch = replay->Verdict()) return MismatchFailure(*mismatch, language);
    return std::nullopt;
  };
  backend.owner = replay;
  return backend;
}

KitBackend RecordedBackend(KitBackend backend, RecordingSink& sink, const std::string& kitName) {
  RecorderOptions options;
  options.header.version = TKR_VERSION_STRING;
  options.header.kit = kitName.rfind(kReplayPrefix, 0) == 0 ? "replay" : kitName;
  options.header.platform = kPlatform;
  options.serialOf = backend.serialOf;
  options.faultOf = backend.faultKind;
  auto recorded = std::make_shared<Recorded>(std::move(backend), sink, std::move(options));
  KitBackend wrapped = recorded->inner;
  wrapped.functions = recorded->recorder.Kit();
  wrapped.owner = recorded;
  return wrapped;
}

}  // namespace tkr::cli
