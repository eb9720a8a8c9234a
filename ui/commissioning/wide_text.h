// UTF-8, as the core's texts, plans and journals hold it, in the form the
// window's controls take.
#pragma once

#include <string>
#include <string_view>

namespace tkr {

// Bytes that are no UTF-8 become U+FFFD.
std::wstring Wide(std::string_view utf8);

}  // namespace tkr
