/*
 * Shows the shell's open or save dialog and returns the chosen path, or nothing on cancel or
 * failure. ChooseFileWithShellDialog starts COM, creates the dialog, lets Configure set options,
 * filters, name and folder, shows it, and has ChosenPath read the result. The scope classes
 * release what was acquired on each return path, so early returns need no cleanup of their own.
 */
#include "ui/file_dialog.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace tkr {

namespace {

constexpr COMDLG_FILTERSPEC kConfigurationTypes[] = {
    {L"TKR20 Config (*.tkr)", L"*.tkr"},
    {L"All Files (*.*)", L"*.*"},
};
constexpr COMDLG_FILTERSPEC kReportTypes[] = {
    {L"HTML (*.html)", L"*.html"},
    {L"All Files (*.*)", L"*.*"},
};
constexpr COMDLG_FILTERSPEC kRecordingTypes[] = {
    {L"JSON Lines (*.jsonl)", L"*.jsonl"},
    {L"All Files (*.*)", L"*.*"},
};
constexpr COMDLG_FILTERSPEC kPlanTypes[] = {
    {L"CSV (*.csv)", L"*.csv"},
    {L"All Files (*.*)", L"*.*"},
};
// Configure passes the length of kReportTypes for whichever list it uses, so a list of another
// length must not compile: a shorter one would be read past its end.
static_assert(std::size(kConfigurationTypes) == std::size(kReportTypes));
static_assert(std::size(kRecordingTypes) == std::size(kReportTypes));
static_assert(std::size(kPlanTypes) == std::size(kReportTypes));

// The filter and the default extension of each kind, indexed like FileKind.
struct KindLook {
  const COMDLG_FILTERSPEC* types;
  const wchar_t* extension;
};
constexpr KindLook kKindLooks[] = {
    {kConfigurationTypes, L"tkr"}, {kReportTypes, L"html"}, {kRecordingTypes, L"jsonl"}, {kPlanTypes, L"csv"}};

// Releases a COM interface at the end of its scope.
template <class Interface>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() {
    if (m_p != nullptr) m_p->Release();
  }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  Interface* operator->() const { return m_p; }
  // Hands out the raw slot for a create call to fill and releases nothing, so use it only while
  // the pointer is still null.
  Interface** operator&() { return &m_p; }
  Interface* get() const { return m_p; }

 private:
  Interface* m_p = nullptr;
};

// COM for the length of one dialog; balanced only when this call started it.
class ComScope {
 public:
  // S_FALSE, COM already running on this thread in the same mode, also counts as success and needs
  // its own CoUninitialize; RPC_E_CHANGED_MODE fails and must not be balanced.
  ComScope() : m_started(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComScope() {
    if (m_started) ::CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  bool m_started;
};

bool FolderExists(const std::wstring& folder) {
  const DWORD attributes = ::GetFileAttributesW(folder.c_str());
  // The failure value has all bits set, so it would pass the directory test if it were not ruled
  // out first.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A folder that does not exist is left to the shell's own choice.
void StartIn(IFileDialog* dialog, const std::wstring& folder) {
  if (folder.empty() || !FolderExists(folder)) return;
  ComPtr<IShellItem> item;
  if (SUCCEEDED(::SHCreateItemFromParsingName(folder.c_str(), nullptr, IID_IShellItem,
                                              reinterpret_cast<void**>(&item)))) {
    dialog->SetFolder(item.get());
  }
}

// False only when the options cannot be read or set; failures of the later calls are ignored, so
// the dialog still opens, with less preset.
bool Configure(IFileDialog* dialog, const FileChoice& choice) {
  FILEOPENDIALOGOPTIONS options = 0;
  if (FAILED(dialog->GetOptions(&options))) return false;
  // Added to the dialog's own defaults, since SetOptions replaces the whole set.
  // FOS_FORCEFILESYSTEM limits the choice to items with a file system path, which ChosenPath asks
  // for.
  options |= FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST;
  if (choice.save) {
    options &= ~static_cast<FILEOPENDIALOGOPTIONS>(FOS_OVERWRITEPROMPT);  // replaced without asking
  } else {
    options |= FOS_FILEMUSTEXIST;
  }
  if (FAILED(dialog->SetOptions(options))) return false;
  const KindLook& look = kKindLooks[static_cast<std::size_t>(choice.kind)];
  dialog->SetFileTypes(static_cast<UINT>(std::size(kReportTypes)), look.types);
  // Filter indexes count from 1, so this selects the kind's own type, not All Files.
  dialog->SetFileTypeIndex(1);
  dialog->SetDefaultExtension(look.extension);
  if (!choice.initialName.empty()) dialog->SetFileName(choice.initialName.c_str());
  StartIn(dialog, choice.initialFolder);
  return true;
}

std::optional<std::wstring> ChosenPath(IFileDialog* dialog) {
  ComPtr<IShellItem> item;
  if (FAILED(dialog->GetResult(&item))) return std::nullopt;
  PWSTR path = nullptr;
  if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)) || path == nullptr) return std::nullopt;
  // Copied first, because the shell's buffer is ours to free and goes next.
  std::wstring result(path);
  ::CoTaskMemFree(path);
  return result;
}

}  // namespace

std::optional<std::wstring> ChooseFileWithShellDialog(HWND owner, const FileChoice& choice) {
  // Declared before the dialog pointer, so it is destroyed after it: the interface must be
  // released before CoUninitialize.
  ComScope com;
  ComPtr<IFileDialog> dialog;
  const CLSID& kind = choice.save ? CLSID_FileSaveDialog : CLSID_FileOpenDialog;
  if (FAILED(::CoCreateInstance(kind, nullptr, CLSCTX_INPROC_SERVER, IID_IFileDialog,
                                reinterpret_cast<void**>(&dialog)))) {
    return std::nullopt;
  }
  if (!Configure(dialog.get(), choice)) return std::nullopt;
  // Cancelled or failed alike: nothing was chosen.
  if (FAILED(dialog->Show(owner))) return std::nullopt;
  return ChosenPath(dialog.get());
}

}  // namespace tkr
