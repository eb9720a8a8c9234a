#include "platform/dialog.h"

#include "platform/gdi_objects.h"
#include "platform/redraw_suspension.h"

namespace tkr::win {

namespace {

bool IsControlColorMessage(UINT message) {
  switch (message) {
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
      return true;
    default:
      return false;
  }
}

// Messages whose dialog-procedure result is returned directly instead of
// through DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message) {
  return IsControlColorMessage(message) || message == WM_CTLCOLORDLG || message == WM_QUERYDRAGICON ||
         message == WM_COMPAREITEM || message == WM_VKEYTOITEM || message == WM_CHARTOITEM;
}

void CenterWindow(HWND hwnd) {
  RECT area;
  HWND owner = ::GetWindow(hwnd, GW_OWNER);
  if (owner != nullptr && ::IsWindowVisible(owner) && !::IsIconic(owner)) {
    ::GetWindowRect(owner, &area);
  } else {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    area = monitor.rcWork;
  }
  RECT window;
  ::GetWindowRect(hwnd, &window);
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  const int x = area.left + ((area.right - area.left) - width) / 2;
  const int y = area.top + ((area.bottom - area.top) - height) / 2;
  ::SetWindowPos(hwnd, nullptr, x > area.left ? x : area.left, y > area.top ? y : area.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool IsInputMessage(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

CDialog::CDialog(UINT templateId, HWND parent) : m_templateId(templateId), m_parent(parent) {}

// The derived part is gone by now, so messages sent during this destruction reach only the base
// class handlers.
CDialog::~CDialog() { DestroyWindow(); }

HWND CDialog::CreateFromTemplate() {
  // Reset before creation, because OnInitDialog runs inside CreateDialogParamW and may already
  // call EndDialog.
  m_ended = false;
  m_result = 0;
  return ::CreateDialogParamW(ResourceModule(), MAKEINTRESOURCEW(m_templateId), m_parent, DialogProc,
                              reinterpret_cast<LPARAM>(this));
}

INT_PTR CDialog::DoModal(void (*shown)()) {
  // Opened inside a refill of its owner, the owner still draws behind it
  // (and counts as shown, so the dialog is centred over it).
  const RedrawSuspension::Pause ownerDraws;
  m_modal = true;
  const bool disableOwner = m_parent != nullptr && ::IsWindowEnabled(m_parent);
  if (disableOwner) ::EnableWindow(m_parent, FALSE);
  if (CreateFromTemplate() == nullptr) {
    if (disableOwner) ::EnableWindow(m_parent, TRUE);
    m_modal = false;
    return -1;
  }
  if (!m_ended) ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
  if (shown != nullptr) shown();

  MSG message;
  while (!m_ended) {
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      // WM_QUIT belongs to an outer loop: hand it back and leave.
      ::PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (got == -1) break;
    if (!PreTranslateMessage(&message)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }
  // Re-enable the owner before the dialog goes, so activation returns to it.
  if (disableOwner) ::EnableWindow(m_parent, TRUE);
  DestroyWindow();
  m_modal = false;
  return m_result;
}

bool CDialog::Create() {
  m_modal = false;
  if (CreateFromTemplate() == nullptr) return false;
  ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
  return true;
}

void CDialog::DestroyWindow() {
  if (m_hWnd != nullptr) ::DestroyWindow(m_hWnd);
  m_hWnd = nullptr;
}

void CDialog::EndDialog(INT_PTR result) {
  m_result = result;
  m_ended = true;
  if (!m_modal && m_hWnd != nullptr) ::ShowWindow(m_hWnd, SW_HIDE);
}

bool CDialog::PreTranslateMessage(MSG* message) {
  if (m_hWnd == nullptr || !IsInputMessage(message->message)) return false;
  if (message->hwnd != m_hWnd && !::IsChild(m_hWnd, message->hwnd)) return false;
  return ::IsDialogMessageW(m_hWnd, message) != FALSE;
}

bool CDialog::IsOurDialog(HWND hwnd) {
  // Each window made by CreateFromTemplate has DialogProc as its dialog procedure, which
  // identifies it without touching the object behind it.
  return reinterpret_cast<DLGPROC>(::GetWindowLongPtrW(hwnd, DWLP_DLGPROC)) == DialogProc;
}

void CDialog::UpdateData(bool saveAndValidate) {
  CDataExchange dx(m_hWnd, m_items, saveAndValidate);
  DoDataExchange(dx);
}

int CDialog::MessageBox(const std::wstring& text, const std::wstring& caption, UINT type) const {
  const RedrawSuspension::Pause drawWhileUp;
  return ::MessageBoxW(m_hWnd, text.c_str(), caption.c_str(), type);
}

void CDialog::ShowDlgItem(int id, bool show) const {
  HWND item = GetDlgItem(id);
  // Reads the control's own style bit. IsWindowVisible would also say no while the dialog itself
  // is hidden, as during OnInitDialog, and a control due to be hidden would be left to appear with
  // it.
  const bool shown = (::GetWindowLongW(item, GWL_STYLE) & WS_VISIBLE) != 0;
  if (shown != show) ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
}

std::wstring CDialog::GetDlgItemText(int id) const {
  HWND item = GetDlgItem(id);
  return item != nullptr ? CWnd(item).GetWindowText() : std::wstring();
}

bool CDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CDialog::OnOK() {
  UpdateData(true);
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<CDialog*>(l);
    ::SetWindowLongPtrW(hwnd, DWLP_USER, l);
    // Handle and item lookup must be in place before OnInitDialog, whose base version already
    // exchanges data with the controls.
    self->m_hWnd = hwnd;
    self->m_items.Reset(hwnd);
    RECT before;
    ::GetWindowRect(hwnd, &before);
    const BOOL result = self->OnInitDialog() ? TRUE : FALSE;
    // As the classic framework does: a dialog that its initialisation did not
    // place is centred over its owner (or the screen's work area).
    RECT after;
    ::GetWindowRect(hwnd, &after);
    if (after.left == before.left && after.top == before.top) CenterWindow(hwnd);
    return result;
  }
  auto* self = reinterpret_cast<CDialog*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
  // Some messages, WM_SETFONT among them, arrive before WM_INITDIALOG has stored the object; they
  // get the default handling.
  if (self == nullptr) return FALSE;
  if (message == WM_NCDESTROY) {
    // Destroyed from outside: a modal loop must not wait for it any longer.
    if (!self->m_ended) self->EndDialog(-1);
    // With the handle cleared, a later DestroyWindow, such as the destructor's, does nothing.
    self->m_hWnd = nullptr;
    self->m_items.Reset(nullptr);
    return FALSE;
  }
  return self->HandleMessage(message, w, l);
}

INT_PTR CDialog::HandleMessage(UINT message, WPARAM w, LPARAM l) {
  if (IsControlColorMessage(message)) {
    // The control may colour itself (a subclassed control answering the
    // reflected message); a zero answer means it leaves that to us.
    const LRESULT brush = ::SendMessageW(reinterpret_cast<HWND>(l), ReflectedMessage(message), w, l);
    if (brush != 0) return static_cast<INT_PTR>(brush);
  }
  LRESULT result = 0;
  if (OnMessage(message, w, l, result)) {
    if (ReturnsResultDirectly(message)) return static_cast<INT_PTR>(result);
    ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result);
    return TRUE;
  }
  // Higher codes are notifications from controls and must not end the dialog. Enter and Escape
  // also arrive here, turned into commands by IsDialogMessageW in PreTranslateMessage.
  if (message == WM_COMMAND && HIWORD(w) <= 1) {  // button, menu or accelerator
    switch (LOWORD(w)) {
      case IDOK:
        OnOK();
        return TRUE;
      case IDCANCEL:
        OnCancel();
        return TRUE;
      default:
        break;
    }
  }
  return FALSE;
}

}  // namespace tkr::win
