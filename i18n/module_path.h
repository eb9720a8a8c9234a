// Directory part of a Windows path, as the language lookup needs it.
#pragma once

#include <string>
#include <string_view>

namespace tkr {

// The path up to, not including, its last backslash; empty when there is no
// backslash or it is the first character.
std::wstring DirectoryOfPath(std::wstring_view path);

}  // namespace tkr
