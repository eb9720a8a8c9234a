/*
 * Runs the hardware check from a modal window and shows its result. OnInitDialog opens the inbox,
 * fills the controls and starts a first check; StartCheck hands a job to the worker, whose outcome
 * comes back as the kCheckEnded message, and OnCheckEnded stores it and refills the list and the
 * verdict. From StartCheck until then m_result is null and the three action buttons are disabled,
 * so checks do not overlap. Saving a recording takes the same path with a WindowRecording in the
 * job.
 */
#include "ui/hardware_check/hardware_check_dialog.h"

#include <array>
#include <cstring>
#include <utility>
#include <variant>

#include "i18n/format_text.h"
#include "i18n/localized_string.h"
#include "i18n/string_ids.h"
#include "i18n/wide_text.h"
#include "platform/command_table.h"
#include "ui/resource.h"

namespace tkr {
namespace {

constexpr UINT kCheckEnded = win::AppMessage(40);

// Grows with the window: the list both ways, the verdict across; the
// buttons keep to their corners.
constexpr win::AnchoredControl kAnchors[] = {
    {IDC_CHECK_LIST, win::kAnchorAll},
    {IDC_CHECK_VERDICT, win::kAnchorLeft | win::kAnchorRight | win::kAnchorBottom},
    {IDC_CHECK_AGAIN, win::kAnchorLeft | win::kAnchorBottom},
    {IDC_CHECK_COPY, win::kAnchorLeft | win::kAnchorBottom},
    {IDC_CHECK_SAVE_RECORDING, win::kAnchorLeft | win::kAnchorBottom},
    {IDCANCEL, win::kAnchorRight | win::kAnchorBottom},
};

// The texts of the controls that have one.
constexpr std::pair<int, unsigned> kControlTexts[] = {
    {IDC_CHECK_AGAIN, kStrHwCheckAgain},
    {IDC_CHECK_COPY, kStrHwCopy},
    {IDC_CHECK_SAVE_RECORDING, kStrHwSaveRecording},
    {IDCANCEL, kStrHwClose},
};

// The columns and their shares of the list's width, in percent.
constexpr std::pair<unsigned, int> kColumns[] = {{kStrHwColumnCheck, 22}, {kStrHwColumnFound, 48}, {kStrHwColumnToDo, 30}};

// The icons of ok, warning and failure, in the order of CheckStatus.
constexpr int kStatusIcons[] = {IDI_STATUS_OK, IDI_STATUS_WARNING, IDI_STATUS_ERROR};

// Plain text on the clipboard has Windows line ends.
std::wstring ClipboardText(const std::string& text) {
  // A line feed gets a carriage return put before it: "a", line feed, "b" grows from three
  // characters to four.
  std::wstring lines;
  for (wchar_t c : WideOf(text)) {
    if (c == L'\n') lines += L'\r';
    lines += c;
  }
  return lines;
}

bool PutOnClipboard(HWND owner, const std::wstring& text) {
  // Fails while another window holds the clipboard open; nothing has been emptied then and the old
  // content stays.
  if (!::OpenClipboard(owner)) return false;
  ::EmptyClipboard();
  // CF_UNICODETEXT must end in a null character, hence the one extra: "ab" takes (2 + 1) * 2 = 6
  // bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool put = false;
  if (memory != nullptr) {
    std::memcpy(::GlobalLock(memory), text.c_str(), bytes);
    ::GlobalUnlock(memory);
    put = ::SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    // On success the system owns the memory and it must not be freed here; only a refused block is
    // still ours.
    if (!put) ::GlobalFree(memory);
  }
  ::CloseClipboard();
  return put;
}

}  // namespace

CHardwareCheckDlg::CHardwareCheckDlg(const KitFunctions& kit, UiLanguage language, HWND parent,
                                     PlatformCheck platform)
    : win::CDialog(IDD_HARDWARE_CHECK, parent),
      m_kit(kit),
      m_language(language),
      m_platform(std::move(platform)),
      m_inbox(kCheckEnded) {}

CHardwareCheckDlg::~CHardwareCheckDlg() {
  // Joined before the inbox closes, so no worker is left to post to a dialog that is going away.
  m_run.Wait();
  m_inbox.Close();
  if (m_icons != nullptr) ::ImageList_Destroy(m_icons);
}

std::wstring CHardwareCheckDlg::LocalText(unsigned id) const {
  return LoadLocalizedString(id, std::wstring(LanguageLibraryOf(m_language)));
}

// The window function captures this, so the wording must not outlive the dialog; StartCheck hands
// the worker finished strings instead.
RowWording CHardwareCheckDlg::Wording() const {
  return {WordingOf(m_language), [this](unsigned id) { return ToUtf8(LocalText(id)); }, m_language};
}

bool CHardwareCheckDlg::OnInitDialog() {
  win::CDialog::OnInitDialog();
  // Opened before StartCheck, since the outcome arrives as a message to this window.
  m_inbox.Open(m_hWnd);
  SetTexts();
  SetUpList();
  m_layout.Take(m_hWnd, kAnchors);
  StartCheck(nullptr);
  return true;
}

void CHardwareCheckDlg::SetTexts() {
  ::SetWindowTextW(m_hWnd, LocalText(kStrHwCaption).c_str());
  for (const auto& [id, text] : kControlTexts) SetDlgItemText(id, LocalText(text));
}

void CHardwareCheckDlg::SetUpList() {
  m_list.BindControl(GetDlgItem(IDC_CHECK_LIST));
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP, LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP);
  const int size = ::GetSystemMetrics(SM_CXSMICON);
  m_icons = ::ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 3, 0);
  // Added in the order of CheckStatus, because ShowRows uses the status value itself as the image
  // index.
  for (int icon : kStatusIcons) {
    HICON loaded = static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(icon), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    ::ImageList_AddIcon(m_icons, loaded);
    ::DestroyIcon(loaded);
  }
  m_list.SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(m_icons));
  RECT client{};
  ::GetClientRect(m_list.m_hWnd, &client);
  // Room for a vertical scroll bar is kept free, so that its appearance does not force a
  // horizontal one. With 600 pixels left the columns get 132, 288 and 180.
  const int width = client.right - client.left - ::GetSystemMetrics(SM_CXVSCROLL);
  int column = 0;
  for (const auto& [heading, share] : kColumns) m_list.InsertColumn(column++, LocalText(heading), width * share / 100);
}

void CHardwareCheckDlg::EnableButtons(bool enable) {
  for (int id : {IDC_CHECK_AGAIN, IDC_CHECK_COPY, IDC_CHECK_SAVE_RECORDING}) EnableDlgItem(id, enable);
}

// Expects that no check is running: the buttons that lead here stay disabled until OnCheckEnded.
void CHardwareCheckDlg::StartCheck(std::unique_ptr<WindowRecording> recording) {
  // Dropped first, so that Result and OnCopy do not serve the earlier run while this one is under
  // way.
  m_result.reset();
  EnableButtons(false);
  SetDlgItemText(IDC_CHECK_VERDICT, LocalText(kStrHwRunning));
  const RowWording wording = Wording();
  // Filled in the order of CheckJob's fields. The failure texts are looked up here, on the
  // window's thread, and travel as plain strings.
  CheckJob job{m_kit,
               m_platform,
               {wording.window(kStrHwNoDongle), wording.window(kStrHwModeFailed), wording.window(kStrHwReadFailed)},
               m_language,
               std::move(recording)};
  m_run.Start(std::move(job), m_inbox.Sender());
}

void CHardwareCheckDlg::OnCheckEnded(std::unique_ptr<CheckOutcome> outcome) {
  // Posting the outcome is the last thing the worker does, so this join is short and leaves the
  // thread ready for the next run.
  m_run.Wait();
  m_result = std::move(outcome);
  ShowRows();
  SetDlgItemText(IDC_CHECK_VERDICT, WideOf(Verdict(m_result->diagnosis, Wording())));
  EnableButtons(true);
  // Comes last, since the message box blocks until it is closed and the rows and verdict should be
  // visible behind it. The move leaves m_result without a recording, but with its diagnosis.
  if (m_result->recording) SayWhereTheRecordingIs(std::move(m_result->recording));
}

void CHardwareCheckDlg::ShowRows() {
  m_list.DeleteAllItems();
  int index = 0;
  for (const CheckRow& row : RowsOf(m_result->diagnosis, Wording())) {
    const std::wstring check = WideOf(row.check);
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_INDENT;
    item.iItem = index;
    // The field is not const because the same structure also serves to read items; an insert only
    // copies the text, so check has to live just until the message returns.
    item.pszText = const_cast<wchar_t*>(check.c_str());
    // What a check found sits below it, indented, without an icon.
    item.iImage = row.status ? static_cast<int>(*row.status) : I_IMAGENONE;
    item.iIndent = row.status ? 0 : 1;
    // The list reports where the item went, and the other two columns are filled by that index.
    const int inserted = static_cast<int>(m_list.SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    m_list.SetItemText(inserted, 1, WideOf(row.found));
    m_list.SetItemText(inserted, 2, WideOf(row.toDo));
    ++index;
  }
}

void CHardwareCheckDlg::OnCopy() {
  if (m_result) PutOnClipboard(m_hWnd, ClipboardText(CopiedText(m_result->diagnosis, Wording())));
}

// Runs the check again with a recording attached rather than saving the last result. Cancelling
// the file dialog or failing to start the recording returns before StartCheck, so the present
// result stays on show.
void CHardwareCheckDlg::OnSaveRecording() {
  ReleaseHeldLanguageLibraries();
  const std::optional<std::wstring> path =
      m_chooseFile(m_hWnd, FileChoice{true, {}, L"tkr20-hardware-check.jsonl", FileKind::kRecording});
  if (!path) return;
  auto started = StartWindowRecording(*path, m_kit, m_language);
  // The variant holds either the running recording or the text that says why it could not start.
  if (const std::wstring* refused = std::get_if<std::wstring>(&started)) {
    ReleaseHeldLanguageLibraries();
    MessageBox(*refused, LocalText(kStrHwRecordingFailedCaption), MB_OK | MB_ICONERROR);
    return;
  }
  StartCheck(std::move(std::get<std::unique_ptr<WindowRecording>>(started)));
}

void CHardwareCheckDlg::SayWhereTheRecordingIs(std::unique_ptr<WindowRecording> recording) {
  // Both texts are fetched now, because the reset below destroys the recording they come from.
  const std::wstring path = recording->Path();
  const std::wstring cut = recording->CutText(m_language);
  recording.reset();  // the file closes before the user goes to it
  ReleaseHeldLanguageLibraries();
  // A non-empty cut text takes the place of the saved message, under the failure caption.
  if (!cut.empty()) {
    MessageBox(cut, LocalText(kStrHwRecordingFailedCaption), MB_OK | MB_ICONWARNING);
    return;
  }
  MessageBox(FormatText(LocalText(kStrHwRecordingSaved), {path}), LocalText(kStrHwRecordingCaption),
             MB_OK | MB_ICONINFORMATION);
}

void CHardwareCheckDlg::OnCancel() {
  // A check in progress only reads and ends within a scan's time.
  m_run.Wait();
  win::CDialog::OnCancel();
}

// A friend of the dialog, so that the table can take the addresses of its private handlers.
struct HardwareCheckCommands {
  static constexpr std::array<win::CommandEntry<CHardwareCheckDlg>, 3> kButtons = {{
      {IDC_CHECK_AGAIN, BN_CLICKED, &CHardwareCheckDlg::OnCheckAgain},
      {IDC_CHECK_COPY, BN_CLICKED, &CHardwareCheckDlg::OnCopy},
      {IDC_CHECK_SAVE_RECORDING, BN_CLICKED, &CHardwareCheckDlg::OnSaveRecording},
  }};
};

bool CHardwareCheckDlg::OnMessage(UINT message, WPARAM w, LPARAM l, LRESULT& /*result*/) {
  if (m_layout.OnMessage(message, w, l)) return true;
  switch (message) {
    case kCheckEnded:
      // Take may yield null; the message then counts as handled and the window stays as it is.
      if (std::unique_ptr<CheckOutcome> outcome = m_inbox.Take(w, l)) OnCheckEnded(std::move(outcome));
      return true;
    case WM_DESTROY:
      // The window can take no more outcomes from here on; the Close in the destructor covers a
      // dialog that was never shown.
      m_inbox.Close();
      return false;
    case WM_COMMAND:
      return win::DispatchCommand(*this, HardwareCheckCommands::kButtons, w, l);
    default:
      return false;
  }
}

}  // namespace tkr
