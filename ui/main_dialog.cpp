#include "ui/main_dialog.h"

#include <shlobj.h>

#include <span>
#include <string>
#include <vector>

#include "config/dim_level.h"
#include "i18n/localized_string.h"
#include "i18n/mode_names.h"
#include "i18n/start_language.h"
#include "i18n/string_ids.h"
#include "i18n/wide_text.h"
#include "platform/list_fill.h"
#include "platform/redraw_suspension.h"
#include "platform/step_trace.h"
#include "ui/about_dialog.h"
#include "ui/command_scope.h"
#include "ui/frame_colors.h"
#include "ui/resource.h"

namespace tkr {

namespace {

constexpr wchar_t kConfigSubfolder[] = L"\\TOLMEX\\TKR20 Konfigurator";

// Controls that show the bold font.
constexpr int kBoldControls[] = {IDC_DONGLE_LABEL, IDC_SWITCH_LABEL, IDC_TWO_ROCKERS, IDC_ONE_ROCKER};

// LR_SHARED leaves the icon to the system, so it must not be destroyed here.
HICON LoadSharedIcon(UINT id, int size) {
  return static_cast<HICON>(
      ::LoadImageW(win::ResourceModule(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace

CTKR20KonfiguratorDlg::CTKR20KonfiguratorDlg(const KitFunctions& kit, HWND parent)
    : win::CDialog(IDD_TKR20KONFIGURATOR_DIALOG, parent), m_kit(kit) {
  m_hIcon = static_cast<HICON>(::LoadImageW(win::ResourceModule(), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                                            0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

// The window goes first, so no control still uses the font or the frames'
// subclassing when the members go. The icons are shared; the quit paths
// release the dongle.
CTKR20KonfiguratorDlg::~CTKR20KonfiguratorDlg() { DestroyWindow(); }

// The window would destroy its menu with itself; m_menu owns it and deletes it.
void CTKR20KonfiguratorDlg::OnDestroy() { ::SetMenu(m_hWnd, nullptr); }

bool CTKR20KonfiguratorDlg::OnInitDialog() {
  win::trace::Step("template controls created");
  const LanguageLibraryHold texts;
  win::CDialog::OnInitDialog();
  win::trace::Step("data exchange");
  AddAboutToSystemMenu();
  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  win::trace::Step("system menu, icon");

  ShowStartLanguage(StartLanguageOfLangId(::GetUserDefaultUILanguage()));

  FillNumberLists();
  for (auto& slider : m_dimSlider) slider.SetRange(0, kMaxPercent, false);
  win::trace::Step("number lists filled");

  LoadSharedIcons();
  CreateBoldFont();
  win::trace::Step("icons, bold font");
  m_settingsChanged = 0;
  for (CPictureBox* frame : {&m_rocker1Frame, &m_rocker2Frame}) {
    frame->m_clrFrame = kFrameTeal;
    frame->m_nPenWidth = 1;
  }
  // The model starts as the window does: first entries, mode 4's scene lists.
  ShowPanels();
  win::trace::Step("panels shown");
  return true;
}

void CTKR20KonfiguratorDlg::AddAboutToSystemMenu() {
  HMENU systemMenu = ::GetSystemMenu(m_hWnd, FALSE);
  if (systemMenu == nullptr) return;
  // Always the program's own table, whatever the interface language.
  const std::wstring text = LoadBuiltinString(kStrAboutMenuItem);
  if (text.empty()) return;
  ::AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, text.c_str());
}

// Each number goes into all the lists that offer it before the next.
void CTKR20KonfiguratorDlg::FillNumberLists() {
  std::vector<std::wstring> numbers;
  for (int n = 0; n < kDeviceCount; ++n) numbers.push_back(WideNumber(n));
  const std::span<const std::wstring> all(numbers);
  std::vector<const win::CComboBox*> lists;
  for (const auto* kind : {&m_groupCombo, &m_addressCombo}) {
    for (const win::CComboBox& combo : *kind) lists.push_back(&combo);
  }
  win::AppendToLists(lists, all.first(kGroupCount));
  // The group lists end at 15; the address lists go on to 63.
  win::AppendToLists(std::span(lists).subspan(m_groupCombo.size()), all.subspan(kGroupCount));
}

void CTKR20KonfiguratorDlg::LoadSharedIcons() {
  m_hIconOk = LoadSharedIcon(IDI_OK, 32);
  m_hIconFailed = LoadSharedIcon(IDI_FAILED, 32);
  m_hIconStatusChanged = LoadSharedIcon(IDI_STATUS_CHANGED, 16);
  m_hIconStatusOk = LoadSharedIcon(IDI_STATUS_OK, 16);
  m_hIconStatusError = LoadSharedIcon(IDI_STATUS_ERROR, 16);
}

// The controls keep the bare font handle without owning it, so m_boldFont has to live as long as
// they do.
void CTKR20KonfiguratorDlg::CreateBoldFont() {
  m_boldFont.CreateFontIndirect(win::CharacterFontDescription(22, FW_BOLD, L"Segoe UI"));
  for (int id : kBoldControls) {
    SendDlgItemMessage(id, WM_SETFONT, reinterpret_cast<WPARAM>(m_boldFont.GetSafeHandle()), TRUE);
  }
}

// Asked when a file dialog first needs it: the shell's library is large, and
// nothing before that needs it.
const std::wstring& CTKR20KonfiguratorDlg::ConfigFolder() {
  if (m_configFolder.empty()) m_configFolder = GetDocumentsFolder() + kConfigSubfolder;
  return m_configFolder;
}

std::wstring CTKR20KonfiguratorDlg::GetDocumentsFolder() {
  wchar_t path[MAX_PATH] = {};
  if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  return path;
}

std::wstring CTKR20KonfiguratorDlg::LocalText(unsigned id) const {
  return LoadLocalizedString(id, LanguageLibrary());
}

int CTKR20KonfiguratorDlg::LocalMessageBox(unsigned textId, unsigned captionId, UINT type) const {
  return ShowMessageBox(LocalText(textId), LocalText(captionId), type);
}

// The libraries are not held while the program waits for the user; the
// command's next lookup loads them again.
int CTKR20KonfiguratorDlg::ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type) const {
  ReleaseHeldLanguageLibraries();
  return MessageBox(text, caption, type);
}

std::optional<std::wstring> CTKR20KonfiguratorDlg::ChooseFile(const FileChoice& choice) const {
  ReleaseHeldLanguageLibraries();
  const win::RedrawSuspension::Pause drawWhileUp;
  return m_chooseFile(m_hWnd, choice);
}

bool CTKR20KonfiguratorDlg::OnSysCommand(UINT command, LPARAM /*parameter*/) {
  // Windows uses the low four bits of a system command for itself; 0xFFF0 masks them out before
  // the compare.
  if ((command & 0xFFF0) != IDM_ABOUTBOX) return false;
  OnMenuAbout();
  return true;
}

void CTKR20KonfiguratorDlg::OnMenuAbout() {
  CAboutDlg about;
  about.DoModal();
}

bool CTKR20KonfiguratorDlg::OnPaint() {
  // Returns before BeginPaint, which would clear the region the default painting still needs.
  if (!::IsIconic(m_hWnd)) return false;
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(m_hWnd, &paint);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  // Centres the icon, rounding an odd remainder up: a client width of 37 and a 32-pixel icon give
  // (37 - 32 + 1) / 2 = 3.
  const int x = (client.right - client.left - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.bottom - client.top - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
  ::DrawIcon(dc, x, y, m_hIcon);
  ::EndPaint(m_hWnd, &paint);
  return true;
}

bool CTKR20KonfiguratorDlg::PreTranslateMessage(MSG* message) {
  if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE) {
    const CommandScope scope(m_hWnd, nullptr, false);
    if (OnEscapeKey(message)) return true;
  }
  return win::CDialog::PreTranslateMessage(message);
}

}  // namespace tkr
