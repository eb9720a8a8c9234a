// --record FILE and --kit replay:FILE: the recording kit wrapped round any
// other, and the kit that answers from a recording.
#include <array>
#include <sstream>
#include <utility>
#include <vector>

#include "cli/config_source.h"
#include "cli/file_cause_text.h"
#include "cli/kit_choice.h"
#include "cli/messages.h"
#include "config/output_file.h"
#include "config/whole_file.h"
#include "device/kit_replay.h"
#include "device/step_failure.h"
#include "i18n/format_text.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

// A recorded fault as the kit that recorded it would have told it.
Failure FailureOfFault(DongleFaultKind kind, const std::string& operation) {
  DongleFault fault;
  fault.kind = kind;
  return Failure{static_cast<ExitCode>(ExitCodeOf(kind)),
                 DescribeDongleFault(fault, StepWord(operation, MessageLanguage()), MessageLanguage())};
}

Failure MismatchFailure(const ReplayMismatch& mismatch, UiLanguage language) {
  const std::string index = std::to_string(mismatch.index);
  const std::string_view recorded =
      mismatch.recorded.empty() ? TextOf(language, kStrReplayRecordingEnded) : mismatch.recorded;
  const std::string_view actual = mismatch.actual.empty() ? TextOf(language, kStrReplayRunEnded) : mismatch.actual;
  return Failure{ExitCode::kDeviceFailed,
                 FormatText(TextOf(language, kStrReplayMismatch), {index, recorded, actual})};
}

// What is wrong with a recording, naming its line and field: each fault's
// text and how many of the error's values it takes.
struct FaultText {
  RecordingFault fault;
  unsigned text;
  std::size_t values;  // 0, 1 (value) or 2 (value, expected)
};
constexpr std::array<FaultText, 11> kFaultTexts = {{
    {RecordingFault::kEmpty, kStrRecordingEmpty, 0},
    {RecordingFault::kNotJson, kStrRecordingNotJson, 0},
    {RecordingFault::kNotRecording, kStrRecordingNotRecording, 0},
    {RecordingFault::kMissing, kStrRecordingMissing, 0},
    {RecordingFault::kNotNumber, kStrRecordingNotNumber, 0},
    {RecordingFault::kNotText, kStrRecordingNotText, 0},
    {RecordingFault::kNotHex, kStrRecordingNotHex, 0},
    {RecordingFault::kNotHexNumber, kStrRecordingNotANumber, 1},
    {RecordingFault::kUnknownFunction, kStrRecordingUnknownFunction, 1},
    {RecordingFault::kWrongSchema, kStrRecordingSchema, 2},
    {RecordingFault::kShortReceived, kStrRecordingShortReceived, 2},
}};

std::string RecordingErrorText(const RecordingError& error, UiLanguage language) {
  FaultText entry = kFaultTexts.front();
  for (const FaultText& candidate : kFaultTexts) {
    if (candidate.fault == error.fault) entry = candidate;
  }
  const std::vector<std::string> values = {error.value, error.expected};
  const std::string what = FormatText(
      TextOf(language, entry.text),
      std::vector<std::string>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(entry.values)));
  if (error.line == 0) return what;
  const std::string line = std::to_string(error.line);
  if (error.field.empty()) return FormatText(TextOf(language, kStrRecordingLine), {line, what});
  return FormatText(TextOf(language, kStrRecordingField), {line, error.field, what});
}

struct Recorded {
  KitBackend inner;
  std::shared_ptr<KitRecorder> recorder;
};

}  // namespace

Result<KitBackend> ReplayBackend(const std::string& file, UiLanguage language) {
  std::string bytes;
  if (const FileError error = ReadWholeFile(PathFromUtf8(file).native(), kMaxRecordingBytes, bytes)) {
    return Failure{ExitCode::kFileFailed,
                   FormatText(TextOf(language, kStrRecordingCannotOpen), {file, FileErrorText(error)}), {}, file};
  }
  std::istringstream in(bytes);
  std::variant<Recording, RecordingError> parsed = ParseRecording(in);
  if (auto* error = std::get_if<RecordingError>(&parsed)) {
    return Failure{ExitCode::kFileFailed,
                   FormatText(TextOf(language, kStrRecordingUnreadable), {file, RecordingErrorText(*error, language)}),
                   {},
                   file};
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

Result<std::unique_ptr<RunRecording>> OpenRunRecording(const std::string& file, UiLanguage language) {
  auto out = std::make_shared<OutputFile>();
  if (const FileError error = out->Open(PathFromUtf8(file).native())) {
    return Failure{ExitCode::kFileFailed,
                   FormatText(TextOf(language, kStrRecordingCannotWrite), {file, FileErrorText(error)}), {}, file};
  }
  return std::make_unique<RunRecording>([out](std::string_view text) { return !out->Write(text); });
}

KitBackend RecordedBackend(KitBackend backend, RunRecording& recording, const std::string& kitName) {
  auto recorded = std::make_shared<Recorded>();
  recorded->recorder = recording.Record(backend.functions, kitName, {backend.serialOf, backend.faultKind});
  recorded->inner = std::move(backend);
  KitBackend wrapped = recorded->inner;
  wrapped.functions = recorded->recorder->Kit();
  wrapped.owner = recorded;
  return wrapped;
}

}  // namespace tkr::cli
