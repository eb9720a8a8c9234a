// The list of the plan's locations (or of its errors) and the summary under
// it. The list is virtual: it asks for the cells it draws, so a plan of any
// size shows at once and costs nothing for the rows out of view.
#include <algorithm>

#include "i18n/format_text.h"
#include "i18n/string_ids.h"
#include "i18n/wide_text.h"
#include "ui/commissioning/commissioning_dialog.h"
#include "ui/commissioning/plan_rows.h"
#include "ui/resource.h"

namespace tkr {

namespace {

constexpr std::array<int, 3> kStateIconIds = {IDI_OK, IDI_FAILED, IDI_STATUS_WARNING};  // like StateIconOf

HIMAGELIST MakeStateIcons() {
  const int cx = ::GetSystemMetrics(SM_CXSMICON);
  const int cy = ::GetSystemMetrics(SM_CYSMICON);
  HIMAGELIST icons = ::ImageList_Create(cx, cy, ILC_COLOR32 | ILC_MASK, static_cast<int>(kStateIconIds.size()), 0);
  for (int id : kStateIconIds) {
    auto icon =
        static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, cx, cy, 0));
    ::ImageList_AddIcon(icons, icon);
    if (icon != nullptr) ::DestroyIcon(icon);
  }
  return icons;
}

}  // namespace

void CCommissioningDlg::SetUpList() {
  m_list.BindControl(GetDlgItem(IDC_COMM_LIST));
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP,
                          LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP);
  m_stateIcons = MakeStateIcons();
  m_list.SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(m_stateIcons));
  m_words = CellWordsOf(m_language);
}

void CCommissioningDlg::ShowColumns() {
  const bool errors = !m_plan.errors.empty();
  if (m_hasColumns && errors == m_showingErrors) return;
  while (m_list.DeleteColumn(0)) {
  }
  const std::span<const ColumnLook> columns = errors ? std::span<const ColumnLook>(kErrorColumns) : kRowColumns;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    RECT width{0, 0, columns[i].width, 0};
    ::MapDialogRect(m_hWnd, &width);
    const std::wstring heading = LocalText(columns[i].heading);
    m_list.InsertColumn(static_cast<int>(i), heading, width.right);
  }
  m_showingErrors = errors;
  m_hasColumns = true;
}

void CCommissioningDlg::ShowPlan() {
  {
    const win::NotificationGuard::Quiet quiet(m_guard);
    ShowColumns();
    const std::size_t count = m_showingErrors ? m_plan.errors.size() : m_status.rows.size();
    m_list.SetItemCount(static_cast<int>(count), 0);
    m_list.Invalidate(false);
    SelectLocation(m_selected);
  }
  ShowSummary();
  ShowCaption();
  UpdateEnables();
}

// "Inbetriebnahme – Haus.csv": which plan is open.
void CCommissioningDlg::ShowCaption() {
  const std::size_t slash = m_planPath.find_last_of(L"\\/");
  const std::wstring name = slash == std::wstring::npos ? m_planPath : m_planPath.substr(slash + 1);
  SetWindowText(LocalText(kStrCommCaption) + (name.empty() ? L"" : L" \u2013 " + name));
}

void CCommissioningDlg::ShowSummary() {
  std::wstring text;
  if (m_planPath.empty()) {
    text = LocalText(kStrCommNoPlan);
  } else if (!m_plan.errors.empty()) {
    text = m_plan.errors.size() == 1
               ? LocalText(kStrCommSummaryOneError)
               : FormatText(LocalText(kStrCommSummaryErrors), {WideNumber(m_plan.errors.size())});
  } else {
    const auto failed = std::count_if(m_status.rows.begin(), m_status.rows.end(), [](const provision::RowStatus& row) {
      return row.state == provision::LocationState::kFailed;
    });
    const std::size_t rows = m_status.rows.size();
    text = FormatText(LocalText(rows == 1 ? kStrCommSummaryOne : kStrCommSummary),
                      {WideNumber(rows), WideNumber(m_status.done), WideNumber(failed)});
    // A line that does not count may be an attempt someone expects to see.
    const std::size_t ignored = m_journal.damagedLines.size() + (m_journal.tornLastLine ? 1 : 0);
    if (ignored == 1) text = FormatText(LocalText(kStrCommJournalLineIgnored), {text});
    if (ignored > 1) text = FormatText(LocalText(kStrCommJournalLinesIgnored), {text, WideNumber(ignored)});
  }
  SetDlgItemText(IDC_COMM_SUMMARY, text);
}

LRESULT CCommissioningDlg::OnListDisplayInfo(NMHDR& header) {
  auto& info = reinterpret_cast<NMLVDISPINFOW&>(header);
  const auto row = static_cast<std::size_t>(info.item.iItem);
  if (m_showingErrors) {
    if (row >= m_plan.errors.size()) return 0;
    if ((info.item.mask & LVIF_TEXT) != 0) {
      const auto column = static_cast<ErrorColumn>(info.item.iSubItem);
      win::AnswerItemText(info, ErrorCell(m_plan.errors[row], column, m_words));
    }
    if ((info.item.mask & LVIF_IMAGE) != 0) info.item.iImage = I_IMAGENONE;
    return 0;
  }
  if (row >= m_status.rows.size()) return 0;
  const provision::RowStatus& status = m_status.rows[row];
  if ((info.item.mask & LVIF_TEXT) != 0) {
    win::AnswerItemText(info, RowCell(status, static_cast<RowColumn>(info.item.iSubItem), m_words));
  }
  if ((info.item.mask & LVIF_IMAGE) != 0) info.item.iImage = StateIconOf(status.state);
  return 0;
}

LRESULT CCommissioningDlg::OnListItemChanged(NMHDR& /*header*/) {
  if (!m_guard.IsQuiet()) m_selected = SelectedLocation();
  return 0;
}

std::string CCommissioningDlg::SelectedLocation() const {
  if (m_showingErrors) return {};
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0 || static_cast<std::size_t>(row) >= m_status.rows.size()) return {};
  return m_status.rows[static_cast<std::size_t>(row)].row->location;
}

void CCommissioningDlg::SelectLocation(const std::string& location) {
  const win::NotificationGuard::Quiet quiet(m_guard);
  m_list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  // A plan in error keeps the location for when it is corrected.
  if (m_showingErrors) return;
  const provision::PlanRow* found = location.empty() ? nullptr : m_plan.Find(location);
  if (found == nullptr) {
    m_selected.clear();
    return;
  }
  const auto row = static_cast<int>(found - m_plan.rows.data());
  m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.EnsureVisible(row, false);
  m_selected = found->location;
}

}  // namespace tkr
