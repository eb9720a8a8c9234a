// The whole run recorded, as /record FILE asks: the main window and every
// window it opens talk to the dongle through Kit(), so each kit call of the
// run lands in the file, in the format and with the header of tkr20 --record.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "config/output_file.h"
#include "device/kit.h"
#include "device/run_recording.h"
#include "i18n/text_table.h"

namespace tkr {

class WindowRecording {
 public:
  // Records every call to `kit` into `file`, opened at `path`.
  WindowRecording(std::unique_ptr<OutputFile> file, const KitFunctions& kit, std::wstring path);
  WindowRecording(const WindowRecording&) = delete;
  WindowRecording& operator=(const WindowRecording&) = delete;

  const KitFunctions& Kit() const { return m_kit; }
  const std::wstring& Path() const { return m_path; }
  // Why the recording stopped short (a write that failed), in `language`;
  // empty while it is whole.
  std::wstring CutText(UiLanguage language) const;

 private:
  std::unique_ptr<OutputFile> m_file;
  RunRecording m_run;
  std::shared_ptr<KitRecorder> m_recorder;  // goes before m_run, whose lines it writes
  KitFunctions m_kit;
  std::wstring m_path;
  FileError m_cut;  // the write that failed
};

// The recording of `file` (made absolute) over `kit`, or the message, in
// `language`, saying why the file cannot be made.
std::variant<std::unique_ptr<WindowRecording>, std::wstring> StartWindowRecording(const std::wstring& file,
                                                                                 const KitFunctions& kit,
                                                                                 UiLanguage language);

}  // namespace tkr
