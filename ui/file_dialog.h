// Asking the user for a configuration file or where to save a report. The dialog calls it through a
// replaceable function so tests can answer with a path of their own.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace tkr {

// What the file holds: it decides the dialog's filter and default extension.
enum class FileKind { kConfiguration, kReport, kRecording, kPlan };

struct FileChoice {
  bool save = false;            // save dialog, else open dialog
  std::wstring initialFolder;   // where the dialog starts
  std::wstring initialName;     // file name proposed when saving
  FileKind kind = FileKind::kConfiguration;
};

// The chosen file's full path, or nothing when the user cancelled.
using FileChooser = std::function<std::optional<std::wstring>(HWND owner, const FileChoice& choice)>;

// The shell's common file dialog for "tkr" files, "html" reports, "jsonl"
// recordings or "csv" plans.
std::optional<std::wstring> ChooseFileWithShellDialog(HWND owner, const FileChoice& choice);

}  // namespace tkr
