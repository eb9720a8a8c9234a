// Filling drop-down lists with many entries at once. Each entry added one by
// one updates the list's scroll range and invalidates it; with the lists'
// drawing suspended for the fill, that happens once, after the last entry.
#pragma once

#include <span>
#include <string>

#include "platform/controls.h"

namespace tkr::win {

// Appends `texts` to each of `lists`, text by text: every text goes into all
// the lists before the next text.
void AppendToLists(std::span<const CComboBox* const> lists, std::span<const std::wstring> texts);

// Makes `list` hold `texts`, keeping its selection. A list that holds as many
// entries already has them replaced where they differ, one by one: emptying a
// list hides its drop-down's scroll bar and refilling shows it again, and each
// of those lays out the drop-down's frame anew, which costs far more.
void ReplaceItems(const CComboBox& list, std::span<const std::wstring> texts);

}  // namespace tkr::win
