/*
 * Hands address, number and key side texts on to the shared functions of namespace tkr, adding
 * only the comma-separated list itself.
 */
#include "cli/arguments.h"


#include "config/mode_keys.h"

namespace tkr::cli {

std::string FormatAddress(std::uint8_t address) { return FormatBusAddress(address); }

std::string AddressList(const std::vector<std::uint8_t>& addresses) {
  std::string list;
  for (std::uint8_t address : addresses) list += (list.empty() ? "" : ", ") + FormatAddress(address);
  return list;
}

std::optional<std::uint8_t> ParseAddress(std::string_view text) { return ParseBusAddress(text); }

std::optional<int> ParseNumber(std::string_view text) { return ParseDecimal(text); }

// Unqualified, the call would find this very function and recurse without end.
std::optional<KeySide> ParseKeySide(std::string_view text) { return tkr::ParseKeySide(text); }

}  // namespace tkr::cli
