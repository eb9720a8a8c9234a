/*
 * Drives real dialogs from the test's own thread. The readers query a control and return its
 * state, while the action helpers deliver messages to the dialog and then drain the queue with
 * Pump, so a test sees the settled result. Two things run from callbacks while other code blocks:
 * ModalStep, on a timer inside the DoModal that RunModal started, and OnActivate, from a hook when
 * a message box becomes active. Neither callback gets a context pointer, so each finds its state
 * through a global (g_run, g_answerer) that has to be set before the callback can fire.
 */
#include "tests/ui/dialog_harness.h"

#include <commctrl.h>

namespace tkr::test {

namespace {

// Static ids of the text and icon in a system message box (Windows, Wine).
constexpr int kMessageBoxTextId = 0xFFFF;
constexpr int kMessageBoxIconIds[] = {0x14, 1088};

// The hook procedure finds its object here, so one answerer may live at a time.
MessageBoxAnswerer* g_answerer = nullptr;

// The length excludes the terminator, so the buffer is one longer: for "OK", length is 2, the
// buffer 3 and copied 2. Trimming to the copied count removes the terminator and gives an empty
// string when the read fails.
std::wstring WindowText(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return text;
}

// The class is shared by message boxes and other system dialogs, so a match alone does not prove a
// message box; OnActivate also asks IsOurDialog.
bool IsDialogClass(HWND window) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  return std::wstring(name) == L"#32770";
}

// LoadIconW with a null module returns a shared handle for a system icon, so comparing handles is
// enough to identify it. Gives 0 when neither id holds a known icon.
UINT IconKind(HWND box) {
  struct Known {
    LPCWSTR id;
    UINT kind;
  };
  const Known known[] = {{IDI_ERROR, MB_ICONERROR},
                         {IDI_INFORMATION, MB_ICONINFORMATION},
                         {IDI_WARNING, MB_ICONWARNING},
                         {IDI_QUESTION, MB_ICONQUESTION}};
  for (int id : kMessageBoxIconIds) {
    HWND control = ::GetDlgItem(box, id);
    if (control == nullptr) continue;
    const auto icon = reinterpret_cast<HICON>(::SendMessageW(control, STM_GETICON, 0, 0));
    for (const Known& k : known) {
      // Without the null test, a static that has no icon would match a system icon that failed to
      // load.
      if (icon != nullptr && icon == ::LoadIconW(nullptr, k.id)) return k.kind;
    }
  }
  return 0;
}

// The state of one RunModal (one at a time per thread).
struct ModalRun {
  win::CDialog* dialog = nullptr;
  std::vector<std::function<void(HWND)>> steps;
  // Index of the step to run; equal to steps.size() once all have started.
  size_t next = 0;
  UINT_PTR timer = 0;
  bool inStep = false;  // a step that pumps (a click, a message box) must not start the next one
};
ModalRun* g_run = nullptr;

// Each tick does at most one thing. With two steps, the ticks at next 0 and 1 run them and the
// tick at next 2 ends the dialog.
void CALLBACK ModalStep(HWND, UINT, UINT_PTR, DWORD) {
  ModalRun* run = g_run;
  if (run == nullptr || run->inStep) return;
  HWND hwnd = run->dialog->GetSafeHwnd();
  // Ticks before the window exists, or after a step has ended the dialog, do nothing; steps left
  // over then never run.
  if (hwnd == nullptr || run->dialog->HasEnded()) return;
  if (run->next < run->steps.size()) {
    run->inStep = true;
    run->steps[run->next++](hwnd);
    run->inStep = false;
  } else {
    run->dialog->EndDialog(kStillOpen);
  }
}

}  // namespace

void InitCommonControlsForTests() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_LINK_CLASS};
  ::InitCommonControlsEx(&controls);
}

void Pump(win::CDialog* dialog) {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // The handle is tested for each message because dispatching one may destroy the window.
    if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr && dialog->PreTranslateMessage(&message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

HWND Item(HWND dialog, int id) { return ::GetDlgItem(dialog, id); }
// A missing control reads as disabled, so false does not prove that the control exists.
bool IsEnabled(HWND dialog, int id) { return ::IsWindowEnabled(Item(dialog, id)) != FALSE; }
// True also needs the dialog itself to be visible, not just the control's own style.
bool IsVisible(HWND dialog, int id) { return ::IsWindowVisible(Item(dialog, id)) != FALSE; }
std::wstring Text(HWND dialog, int id) { return WindowText(Item(dialog, id)); }

int ComboCount(HWND dialog, int id) {
  return static_cast<int>(::SendDlgItemMessageW(dialog, id, CB_GETCOUNT, 0, 0));
}

// CB_ERR (-1) when nothing is selected.
int ComboSelection(HWND dialog, int id) {
  return static_cast<int>(::SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0));
}

std::wstring ComboItem(HWND dialog, int id, int index) {
  const LRESULT length = ::SendDlgItemMessageW(dialog, id, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  // The marker keeps an index out of range apart from an item whose text is empty.
  if (length == CB_ERR) return L"<no item>";
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  ::SendDlgItemMessageW(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

// A CB_ERR count is negative, so the loop is skipped and the list stays empty.
std::vector<std::wstring> ComboItems(HWND dialog, int id) {
  std::vector<std::wstring> items;
  const int count = ComboCount(dialog, id);
  for (int i = 0; i < count; ++i) items.push_back(ComboItem(dialog, id, i));
  return items;
}

bool IsChecked(HWND dialog, int id) {
  return ::SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

HICON StaticIcon(HWND dialog, int id) {
  return reinterpret_cast<HICON>(::SendDlgItemMessageW(dialog, id, STM_GETICON, 0, 0));
}

int SliderPosition(HWND dialog, int id) {
  return static_cast<int>(::SendDlgItemMessageW(dialog, id, TBM_GETPOS, 0, 0));
}

UINT MenuItemState(HWND window, UINT command) {
  return ::GetMenuState(::GetMenu(window), command, MF_BYCOMMAND);
}

// The zeroed buffer gives an empty string when the item is missing; longer captions are cut at 127
// characters.
std::wstring MenuItemText(HMENU menu, UINT command) {
  wchar_t text[128] = {};
  ::GetMenuStringW(menu, command, text, 128, MF_BYCOMMAND);
  return text;
}

std::wstring MenuPopupText(HWND window, int position) {
  wchar_t text[128] = {};
  ::GetMenuStringW(::GetMenu(window), static_cast<UINT>(position), text, 128, MF_BYPOSITION);
  return text;
}

void Click(win::CDialog& dialog, int id) {
  // Radio buttons act on a click only in the foreground window.
  ::SetForegroundWindow(dialog.GetSafeHwnd());
  ::SendMessageW(Item(dialog.GetSafeHwnd(), id), BM_CLICK, 0, 0);
  Pump(&dialog);
}

// CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE a user's choice would cause is
// sent by hand.
void Select(win::CDialog& dialog, int id, int index) {
  HWND combo = Item(dialog.GetSafeHwnd(), id);
  ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
  Pump(&dialog);
}

// TBM_SETPOS is silent too, hence the explicit WM_HSCROLL. The position travels in the high word,
// so it must fit 16 bits.
void Scroll(win::CDialog& dialog, int id, int position, WORD code) {
  HWND slider = Item(dialog.GetSafeHwnd(), id);
  ::SendMessageW(slider, TBM_SETPOS, TRUE, position);
  ::SendMessageW(dialog.GetSafeHwnd(), WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(slider));
  Pump(&dialog);
}

void Command(win::CDialog& dialog, UINT command) {
  ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
  Pump(&dialog);
}

// Posted, not sent: only queued messages pass through PreTranslateMessage in Pump, where dialog
// keys are handled.
void PressKey(win::CDialog& dialog, HWND target, UINT key) {
  ::PostMessageW(target, WM_KEYDOWN, key, 1);
  ::PostMessageW(target, WM_KEYUP, key, 0xC0000001);
  Pump(&dialog);
}

MessageBoxAnswerer::MessageBoxAnswerer(std::vector<int> answers) : m_answers(std::move(answers)) {
  g_answerer = this;
  m_hook = ::SetWindowsHookExW(WH_CBT, Hook, nullptr, ::GetCurrentThreadId());
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
  // Unhooked before the pointer is cleared.
  if (m_hook != nullptr) ::UnhookWindowsHookEx(m_hook);
  g_answerer = nullptr;
}

LRESULT CALLBACK MessageBoxAnswerer::Hook(int code, WPARAM w, LPARAM l) {
  if (code == HCBT_ACTIVATE && g_answerer != nullptr) g_answerer->OnActivate(reinterpret_cast<HWND>(w));
  return ::CallNextHookEx(nullptr, code, w, l);
}

void MessageBoxAnswerer::OnActivate(HWND window) {
  // Answering one of our own dialogs would close it under the test.
  if (!IsDialogClass(window) || win::CDialog::IsOurDialog(window)) return;
  // The same box may be activated again (focus changes); answer it once.
  if (::GetPropW(window, L"tkr.answered") != nullptr) return;
  ::SetPropW(window, L"tkr.answered", reinterpret_cast<HANDLE>(1));
  SeenMessageBox box;
  box.caption = WindowText(window);
  box.text = WindowText(::GetDlgItem(window, kMessageBoxTextId));
  box.icon = IconKind(window);
  box.hasCancel = ::GetDlgItem(window, IDCANCEL) != nullptr;
  box.ownerVisible = ::IsWindowVisible(::GetWindow(window, GW_OWNER)) != FALSE;
  m_seen.push_back(box);
  // With answers {IDCANCEL}, the first box has index 0 and gets IDCANCEL; the second has index 1
  // and gets IDOK. The answer is posted, so activation finishes before the box closes.
  const size_t index = m_seen.size() - 1;
  const int answer = index < m_answers.size() ? m_answers[index] : IDOK;
  ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
}

INT_PTR RunModal(win::CDialog& dialog, std::vector<std::function<void(HWND)>> steps) {
  InitCommonControlsForTests();
  // Lives on this stack frame; g_run may point to it only until DoModal returns.
  ModalRun run;
  run.dialog = &dialog;
  run.steps = std::move(steps);
  g_run = &run;
  // A thread timer fires only when no other message waits, so each step sees
  // the effects of the previous one.
  run.timer = ::SetTimer(nullptr, 0, 1, ModalStep);
  const INT_PTR result = dialog.DoModal();
  ::KillTimer(nullptr, run.timer);
  // ModalStep returns at once on null, so a late tick delivered by the Pump below is harmless.
  g_run = nullptr;
  Pump();
  return result;
}

}  // namespace tkr::test
