// The About box: the maker's logo, a link to the maker's web site, and the
// program's name and version. It does not follow the language setting.
#pragma once

#include <windows.h>

#include <string>

#include "platform/dialog.h"

namespace tkr {

class CAboutDlg : public win::CDialog {
 public:
  // Without an owner, the window active now (the main dialog) owns the box,
  // so it is disabled while the box is up.
  explicit CAboutDlg(HWND parent = nullptr);
  ~CAboutDlg() override;

 protected:
  bool OnInitDialog() override;
  bool OnMessage(UINT message, WPARAM w, LPARAM l, LRESULT& result) override;
  // Opens the address with the system's default handler.
  virtual void OpenAddress(const std::wstring& address);
};

}  // namespace tkr
