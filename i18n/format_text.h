// Fills the "%s" places of a localized message pattern.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tkr {

// Replaces each "%s" of `pattern` by the next argument, in order, and "%%" by
// "%". Nothing else is interpreted, so a file name holding '%' is shown as it
// is. A "%s" without an argument left becomes empty; surplus arguments are ignored.
std::wstring FormatText(std::wstring_view pattern, std::initializer_list<std::wstring_view> args);
// The same for UTF-8 texts (the text table's).
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);
// The same with arguments kept as data (a text number and its arguments).
std::string FormatText(std::string_view pattern, const std::vector<std::string>& args);
// The same for arguments counted while compiling (i18n/text_id.h).
std::string FilledText(std::string_view pattern, std::span<const std::string_view> args);

}  // namespace tkr
