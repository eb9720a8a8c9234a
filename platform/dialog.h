// A dialog built from a template in the program's resources. DoModal runs the
// dialog's own message loop, so PreTranslateMessage sees every message before
// the dialog manager's keyboard handling (IsDialogMessage) does. Create makes
// the same dialog modeless, for tests that drive it message by message.
#pragma once

#include <windows.h>

#include <string>

#include "platform/data_exchange.h"
#include "platform/dialog_items.h"
#include "platform/window.h"

namespace tkr::win {

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, HWND parent = nullptr);
  ~CDialog() override;

  // Shows the dialog and runs its message loop until EndDialog; returns the
  // EndDialog result, or -1 when the window could not be created. The owner is
  // disabled meanwhile, and a redraw suspension in force pauses as for a
  // message box. `shown`, when given, is called once the window shows, before
  // the loop runs.
  INT_PTR DoModal(void (*shown)() = nullptr);
  // Creates the dialog modeless and shows it; messages must then be routed
  // through PreTranslateMessage by whoever pumps them.
  bool Create();
  void DestroyWindow();

  // Ends the modal loop with `result`; a modeless dialog is only hidden.
  void EndDialog(INT_PTR result);
  bool HasEnded() const { return m_ended; }
  INT_PTR GetResult() const { return m_result; }

  // Gives the dialog the first look at a message of its thread; true when the
  // message is consumed. The base runs the dialog-key processing (Tab, arrows,
  // Enter, Escape) for keyboard and mouse messages of the dialog's windows.
  virtual bool PreTranslateMessage(MSG* message);

  // True for a window made by this class (tests tell our dialogs from system
  // ones such as message boxes).
  static bool IsOurDialog(HWND hwnd);

  // Runs DoDataExchange: save = controls to members, otherwise members to controls.
  void UpdateData(bool saveAndValidate = true);

  // A message box owned by the dialog; a redraw suspension in force pauses while it is up.
  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT type) const;

  // The dialog's controls by id, each looked up once.
  HWND GetDlgItem(int id) const { return m_items.Item(id); }
  void SetDlgItemText(int id, const std::wstring& text) const { ::SetWindowTextW(GetDlgItem(id), text.c_str()); }
  std::wstring GetDlgItemText(int id) const;
  // Enables or disables a control that is not so already.
  void EnableDlgItem(int id, bool enable) const { CWnd(GetDlgItem(id)).EnableWindow(enable); }
  // Shows or hides a control that is not so already.
  void ShowDlgItem(int id, bool show) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM w = 0, LPARAM l = 0) const {
    return ::SendMessageW(GetDlgItem(id), message, w, l);
  }

 protected:
  // Base: loads the members into the controls; true lets the dialog manager
  // put the focus on the first control in tab order.
  virtual bool OnInitDialog();
  virtual void DoDataExchange(CDataExchange& /*dx*/) {}
  // Default OK action: save the data, end with IDOK. Default Cancel: end with IDCANCEL.
  virtual void OnOK();
  virtual void OnCancel();
  // The derived dialog's message map: unpack a message and call the named
  // handler. Returns true when handled (with `result`); false lets the dialog
  // manager's default handling run.
  virtual bool OnMessage(UINT message, WPARAM w, LPARAM l, LRESULT& result);

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
  INT_PTR HandleMessage(UINT message, WPARAM w, LPARAM l);
  HWND CreateFromTemplate();

  UINT m_templateId;
  HWND m_parent;
  DialogItems m_items;
  bool m_modal = false;
  bool m_ended = false;
  INT_PTR m_result = 0;
};

}  // namespace tkr::win
