#include "app/tkr20_app.h"

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <variant>

#include "app/window_arguments.h"
#include "device/kit_loader.h"
#include "i18n/format_text.h"
#include "i18n/localized_string.h"
#include "i18n/start_language.h"
#include "i18n/string_ids.h"
#include "platform/step_trace.h"
#include "ui/main_dialog.h"
#include "ui/window_recording.h"

namespace tkr {

namespace {
CTKR20KonfiguratorApp theApp;

// Before the main window there is none to own the box; the program runs on.
void ShowWarning(UiLanguage language, const std::wstring& text) {
  const std::wstring caption = LoadLocalizedString(kStrWarningCaption, std::wstring(LanguageLibraryOf(language)));
  ::MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}

// The recording the command line asks for, or none (said why, where it was
// asked for and cannot be made).
std::unique_ptr<WindowRecording> RecordingAsked(const WindowArguments& arguments, UiLanguage language) {
  if (!arguments.recordWithoutFile.empty()) {
    const std::wstring pattern = LoadLocalizedString(kStrRecordNeedsFile, std::wstring(LanguageLibraryOf(language)));
    ShowWarning(language, FormatText(pattern, {arguments.recordWithoutFile}));
  }
  if (!arguments.recordFile) return nullptr;
  auto started = StartWindowRecording(*arguments.recordFile, LoadedKit(), language);
  if (auto* refusal = std::get_if<std::wstring>(&started)) {
    ShowWarning(language, *refusal);
    return nullptr;
  }
  return std::move(std::get<std::unique_ptr<WindowRecording>>(started));
}

}  // namespace

CTKR20KonfiguratorApp::CTKR20KonfiguratorApp() {
  m_dwRestartManagerSupportFlags = win::kRestartManagerSupportRestart;
}

bool CTKR20KonfiguratorApp::InitInstance() {
  // Ends when the window shows, before its message loop runs.
  win::trace::Begin("start-up");
  // The Windows 95 set registers the trackbar; the link class is the About box's.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_LINK_CLASS};
  ::InitCommonControlsEx(&controls);
  win::trace::Step("common controls");

  win::CWinApp::InitInstance();
  win::trace::Step("restart manager");

  // The window's own start language: nothing has been switched yet.
  const UiLanguage startLanguage = StartLanguageOfLangId(::GetUserDefaultUILanguage());
  const std::unique_ptr<WindowRecording> recording =
      RecordingAsked(ParseWindowArguments(ProcessArguments()), startLanguage);
  CTKR20KonfiguratorDlg dialog(recording ? recording->Kit() : LoadedKit());
  m_pMainWnd = &dialog;
  win::trace::Step("dialog object");
  dialog.DoModal([] {
    win::trace::Step("window shown");
    win::trace::End();
  });
  m_pMainWnd = nullptr;
  if (recording) {
    if (const std::wstring cut = recording->CutText(dialog.Language()); !cut.empty()) ShowWarning(dialog.Language(), cut);
  }
  return false;
}

}  // namespace tkr
