// Where the programs' DLLs may come from (Windows only).
#pragma once

namespace tkr {

// Narrows the search for every DLL loaded by name from now on, by the
// programs and by the system DLLs they use (dwmapi, uxtheme, version,
// propsys, ...), to the system folder: a file of such a name in the
// program's folder (a zip unpacked into Downloads) is never loaded. Called
// first thing in both programs' entry points, before anything is loaded or
// delay-loaded. The kit loader names its folders itself, and the language
// libraries are opened by full path, so both still load.
void RestrictDllSearchToSystem();

}  // namespace tkr
