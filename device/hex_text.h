// Bytes in hex for a person reading a trace or a log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tkr {

// Upper case, separated by spaces.
std::string HexBytes(const std::vector<std::uint8_t>& bytes);

}  // namespace tkr
