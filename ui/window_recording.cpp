#include "ui/window_recording.h"

#include <windows.h>

#include <utility>

#include "device/kit_description.h"
#include "i18n/format_text.h"
#include "i18n/localized_string.h"
#include "i18n/string_ids.h"
#include "ui/file_cause_text.h"

namespace tkr {
namespace {

std::wstring TextIn(UiLanguage language, unsigned id) {
  return LoadLocalizedString(id, std::wstring(LanguageLibraryOf(language)));
}

// The messages name the file where it really is, whatever folder the program
// was started in.
std::wstring FullPath(const std::wstring& file) {
  const DWORD size = ::GetFullPathNameW(file.c_str(), 0, nullptr, nullptr);
  if (size == 0) return file;
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(file.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return file;
  full.resize(length);
  return full;
}

}  // namespace

WindowRecording::WindowRecording(std::unique_ptr<OutputFile> file, const KitFunctions& kit, std::wstring path)
    : m_file(std::move(file)),
      m_run([this](std::string_view text) {
        m_cut = m_file->Write(text);
        return !m_cut;
      }),
      m_path(std::move(path)) {
  m_recorder = m_run.Record(kit, PlatformKitName());
  m_kit = m_recorder->Kit();
}

std::wstring WindowRecording::CutText(UiLanguage language) const {
  if (!m_run.Failed()) return {};
  return FormatText(TextIn(language, kStrRecordCut), {m_path, FileCauseText(m_cut, language)});
}

std::variant<std::unique_ptr<WindowRecording>, std::wstring> StartWindowRecording(const std::wstring& file,
                                                                                 const KitFunctions& kit,
                                                                                 UiLanguage language) {
  const std::wstring path = FullPath(file);
  auto output = std::make_unique<OutputFile>();
  if (const FileError error = output->Open(path)) {
    return FormatText(TextIn(language, kStrRecordCannotCreate),
                      {path, FileCauseText(error, language)});
  }
  return std::make_unique<WindowRecording>(std::move(output), kit, path);
}

}  // namespace tkr
