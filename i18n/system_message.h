// The system's own text for an error code, in the window's language
// (Windows only).
#pragma once

#include <cstdint>
#include <string>

namespace tkr {

// Text of Windows error `code` in German for language id 1031 and in English
// for any other, without its closing line break; empty when the system has
// no text for it in that language.
std::wstring SystemMessageText(std::uint32_t code, unsigned languageId);

}  // namespace tkr
