// ? > "Hardware prüfen…": a modal, resizable window that runs the hardware
// check the console tool runs as `tkr20 doctor`, lists its checks with an
// icon each, says the verdict in one line, and offers to run it again, to
// copy the result as tkr20 doctor prints it, and to run it once more with
// every kit call recorded. It only reads; it never writes to a switch.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <optional>
#include <string>

#include "device/diagnosis.h"
#include "device/kit.h"
#include "i18n/text_table.h"
#include "platform/dialog.h"
#include "platform/list_view.h"
#include "platform/resize_layout.h"
#include "platform/result_inbox.h"
#include "ui/file_dialog.h"
#include "ui/hardware_check/check_rows.h"
#include "ui/hardware_check/check_run.h"

namespace tkr {

struct HardwareCheckCommands;

class CHardwareCheckDlg : public win::CDialog {
 public:
  // `kit` must outlive the dialog. `platform`: the checks before the kit
  // opens (the loaded iowkit.dll's folders); null for a kit that is none of
  // the platform's.
  CHardwareCheckDlg(const KitFunctions& kit, UiLanguage language, HWND parent = nullptr,
                    PlatformCheck platform = PlatformChecks);
  ~CHardwareCheckDlg() override;

  // Asks where to save a recording; tests answer with a path of their own.
  void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
  // The latest result, once a check has ended.
  const Diagnosis* Result() const { return m_result ? &m_result->diagnosis : nullptr; }

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  bool OnMessage(UINT message, WPARAM w, LPARAM l, LRESULT& result) override;

 private:
  // Its table names the button handlers.
  friend struct HardwareCheckCommands;

  std::wstring LocalText(unsigned id) const;
  RowWording Wording() const;
  void SetTexts();
  void SetUpList();
  // Starts a check, every kit call recorded when `recording` is given.
  void StartCheck(std::unique_ptr<WindowRecording> recording);
  void OnCheckEnded(std::unique_ptr<CheckOutcome> outcome);
  void ShowRows();
  void EnableButtons(bool enable);
  void OnCheckAgain() { StartCheck(nullptr); }
  void OnCopy();
  void OnSaveRecording();
  void SayWhereTheRecordingIs(std::unique_ptr<WindowRecording> recording);

  const KitFunctions m_kit;
  const UiLanguage m_language;
  const PlatformCheck m_platform;
  FileChooser m_chooseFile = ChooseFileWithShellDialog;
  win::CListCtrl m_list;
  HIMAGELIST m_icons = nullptr;
  win::ResizeLayout m_layout;
  win::ResultInbox<CheckOutcome> m_inbox;
  CheckRun m_run;
  std::unique_ptr<CheckOutcome> m_result;  // null while a check runs
};

}  // namespace tkr
