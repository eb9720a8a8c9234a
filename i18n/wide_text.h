// UTF-8 text as the wide text of the Windows calls (Windows only). Apart
// from the language libraries' lookup, so a program that only converts
// links no user32.
#pragma once

#include <string>
#include <string_view>

namespace tkr {

std::wstring WideOf(std::string_view utf8);

// `value` in decimal, as std::to_wstring writes it; without the C library's
// wide printf, which the window would link for this alone.
std::wstring WideNumber(long long value);

}  // namespace tkr
