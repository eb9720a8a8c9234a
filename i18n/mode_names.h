// Mode names and scene-list prefixes. They are built into the program for
// both languages and never come from a language library.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tkr {

inline constexpr unsigned kLanguageIdGerman = 1031;  // any other id means English
inline constexpr std::size_t kModeNameCount = 8;

// Row of the tables below: 0 German, 1 English.
inline constexpr std::size_t kGermanRow = 0;
inline constexpr std::size_t kEnglishRow = 1;

using ModeNameRow = std::array<std::wstring_view, kModeNameCount>;

// Column 0 prefixes the items of a scene list in mode 4 (go to scene),
// column 1 in mode 5 (jump through scenes).
using ScenePrefixRow = std::array<std::wstring_view, 2>;

extern const std::array<ModeNameRow, 2> g_modeNames;
extern const std::array<ScenePrefixRow, 2> g_scenePrefixes;

constexpr std::size_t LanguageRow(unsigned languageId) {
  return languageId == kLanguageIdGerman ? kGermanRow : kEnglishRow;
}

inline const ModeNameRow& ModeNames(unsigned languageId) { return g_modeNames[LanguageRow(languageId)]; }

// Prefix for the scene list of `mode` (4 or 5); empty for modes without a scene list.
std::wstring_view ScenePrefix(unsigned languageId, std::size_t mode);

}  // namespace tkr
