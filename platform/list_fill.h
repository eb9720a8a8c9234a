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

}  // namespace tkr::win
