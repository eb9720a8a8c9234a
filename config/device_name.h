// Names under which Windows opens a device instead of a file, whatever the
// folder: a save or an open must refuse them before the system is asked.
#pragma once

#include "config/file_path.h"

namespace tkr {

// True for a path in the device namespace (\\.\...) and for a path whose
// last name is CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0-COM9 or LPT0-LPT9, in
// any case, with or without an extension ("nul.tkr", "COM1 .txt").
bool NamesWindowsDevice(const FilePath& path);

}  // namespace tkr
