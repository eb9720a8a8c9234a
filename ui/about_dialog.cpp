#include "ui/about_dialog.h"

#include <commctrl.h>
#include <shellapi.h>

#include "ui/resource.h"

namespace tkr {

CAboutDlg::CAboutDlg(HWND parent)
    : win::CDialog(IDD_ABOUTBOX, parent != nullptr ? parent : ::GetActiveWindow()) {}

CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::OnInitDialog() {
  win::CDialog::OnInitDialog();
  // The link comes first in tab order and takes Enter for itself; starting on
  // OK keeps Enter closing the box.
  ::SetFocus(GetDlgItem(IDOK));
  return false;
}

bool CAboutDlg::OnMessage(UINT message, WPARAM /*w*/, LPARAM l, LRESULT& result) {
  if (message != WM_NOTIFY) return false;
  const auto* header = reinterpret_cast<const NMHDR*>(l);
  if (header->idFrom != IDC_ABOUT_LINK || (header->code != NM_CLICK && header->code != NM_RETURN)) {
    return false;
  }
  OpenAddress(reinterpret_cast<const NMLINK*>(l)->item.szUrl);
  result = 0;
  return true;
}

void CAboutDlg::OpenAddress(const std::wstring& address) {
  ::ShellExecuteW(m_hWnd, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace tkr
