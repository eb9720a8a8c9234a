// Data exchange between a dialog's controls and its members, in one function
// that runs in both directions (load: members to controls; save: controls to
// members), as the classic DoDataExchange does.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "platform/dialog_items.h"
#include "platform/window.h"

namespace tkr::win {

class CDataExchange {
 public:
  CDataExchange(HWND dialog, const DialogItems& items, bool saveAndValidate)
      : m_dialog(dialog), m_items(items), m_bSaveAndValidate(saveAndValidate) {}

  HWND m_dialog;
  const DialogItems& m_items;  // the dialog's controls
  bool m_bSaveAndValidate;
};

// Binds control `id` to `control` the first time (a subclassed wrapper takes
// over the control's window procedure then); later exchanges leave it alone.
void DDX_Control(CDataExchange& dx, int id, CWnd& control);

// Moves the index of the checked radio of the group that starts with `firstId`
// (the radios up to the next control with WS_GROUP; other controls between
// them are skipped). Load: checks the radio with that index and unchecks the
// others, so a value out of range unchecks all. Save: the index of the checked
// radio, or -1 when none is checked.
void DDX_Radio(CDataExchange& dx, int firstId, int& value);

// Moves the selected index of a combo box. Load: selects it (an index out of
// range, -1 among them, leaves nothing selected). Save: the selected index,
// -1 when nothing is selected.
void DDX_CBIndex(CDataExchange& dx, int id, int& index);

// Moves a trackbar's position. Load sets it (the trackbar keeps it within its
// range) and redraws; save reads it.
void DDX_SliderPos(CDataExchange& dx, int id, int& position);

}  // namespace tkr::win
