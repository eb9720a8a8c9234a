// Driving a real dialog from a test: create it modeless (or run it modally),
// deliver messages the way its own loop would, act on controls as a user's
// click or selection does, read the controls back, and answer message boxes.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog.h"

namespace tkr::test {

// Registers the common controls the dialogs use (trackbar, link control).
void InitCommonControlsForTests();

// Delivers every message queued for this thread; with a dialog, each message
// passes its PreTranslateMessage first, as in the dialog's modal loop.
void Pump(win::CDialog* dialog = nullptr);

// A dialog created modeless for the length of a test.
template <class Dialog>
class Modeless {
 public:
  template <class... Args>
  explicit Modeless(Args&&... args) : dialog(std::forward<Args>(args)...) {
    InitCommonControlsForTests();
    created = dialog.Create();
    Pump(&dialog);
  }
  ~Modeless() {
    dialog.DestroyWindow();
    Pump();
  }
  Modeless(const Modeless&) = delete;
  Modeless& operator=(const Modeless&) = delete;

  HWND hwnd() const { return dialog.GetSafeHwnd(); }

  Dialog dialog;
  bool created = false;
};

// ---- reading controls ----
HWND Item(HWND dialog, int id);
bool IsEnabled(HWND dialog, int id);
bool IsVisible(HWND dialog, int id);
std::wstring Text(HWND dialog, int id);
int ComboCount(HWND dialog, int id);
int ComboSelection(HWND dialog, int id);
std::wstring ComboItem(HWND dialog, int id, int index);
std::vector<std::wstring> ComboItems(HWND dialog, int id);
bool IsChecked(HWND dialog, int id);
HICON StaticIcon(HWND dialog, int id);
int SliderPosition(HWND dialog, int id);
// GetMenuState of a command in the window's menu (MF_GRAYED, MF_DISABLED, ...);
// 0xFFFFFFFF when the window has no such item.
UINT MenuItemState(HWND window, UINT command);
std::wstring MenuItemText(HMENU menu, UINT command);
// The caption of a top-level popup of the window's menu.
std::wstring MenuPopupText(HWND window, int position);

// ---- acting like the user (each pumps afterwards) ----
// BM_CLICK, as a mouse click does.
void Click(win::CDialog& dialog, int id);
// Selects an item and notifies the parent with CBN_SELCHANGE.
void Select(win::CDialog& dialog, int id, int index);
// Moves a trackbar and notifies the parent with WM_HSCROLL.
void Scroll(win::CDialog& dialog, int id, int position, WORD code = TB_THUMBTRACK);
// A menu command.
void Command(win::CDialog& dialog, UINT command);
// Key down and up, posted to `target` (a control of the dialog or the dialog).
void PressKey(win::CDialog& dialog, HWND target, UINT key);

// ---- message boxes ----
struct SeenMessageBox {
  std::wstring caption;
  std::wstring text;
  UINT icon = 0;  // MB_ICONERROR, MB_ICONINFORMATION, MB_ICONWARNING, MB_ICONQUESTION or 0
  bool hasCancel = false;
  bool ownerVisible = false;  // the window it belongs to drew while it showed
};

// While it lives, every message box of this thread is recorded and answered
// with the next of `answers` (IDOK, IDCANCEL, ...), IDOK when they run out.
// Dialogs of our own (About) are left alone.
class MessageBoxAnswerer {
 public:
  explicit MessageBoxAnswerer(std::vector<int> answers = {});
  ~MessageBoxAnswerer();
  MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
  MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

  const std::vector<SeenMessageBox>& Seen() const { return m_seen; }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM w, LPARAM l);
  void OnActivate(HWND window);

  HHOOK m_hook = nullptr;
  std::vector<int> m_answers;
  std::vector<SeenMessageBox> m_seen;
};

// ---- the modal path ----
// The result RunModal gives when the steps are done and the dialog is still open.
inline constexpr INT_PTR kStillOpen = -100;

// Runs the dialog with DoModal. Once its window exists, runs one step per
// turn of the loop when no other message is waiting (so everything a step
// posted is handled before the next one starts). After the last step it ends
// a dialog that is still open with kStillOpen. Returns the DoModal result.
INT_PTR RunModal(win::CDialog& dialog, std::vector<std::function<void(HWND)>> steps);

}  // namespace tkr::test
