#include "ui/file_dialog.h"

namespace tkr {

std::optional<std::wstring> ChooseFileWithShellDialog(HWND /*owner*/, const FileChoice& /*choice*/) {
  return std::nullopt;  // the shell dialog comes with the file commands
}

}  // namespace tkr
