#include "platform/resize_layout.h"

namespace tkr::win {

namespace {

// How far the near edge (left, top) and the far edge (right, bottom) of a
// control move along one axis when the dialog grows by `grow` along it.
struct EdgeShift {
  int nearEdge;
  int farEdge;
};

EdgeShift ShiftOf(bool nearAnchored, bool farAnchored, int grow) {
  if (nearAnchored && farAnchored) return {0, grow};
  if (farAnchored) return {grow, grow};
  if (nearAnchored) return {0, 0};
  return {grow / 2, grow / 2};
}

bool Has(unsigned anchors, Anchor anchor) { return (anchors & anchor) != 0; }

}  // namespace

void ResizeLayout::Take(HWND dialog, std::span<const AnchoredControl> controls) {
  RECT window;
  RECT client;
  ::GetWindowRect(dialog, &window);
  ::GetClientRect(dialog, &client);
  m_least = {window.right - window.left, window.bottom - window.top};
  m_baseClient = {client.right, client.bottom};
  m_placed.clear();
  for (const AnchoredControl& anchored : controls) {
    HWND control = ::GetDlgItem(dialog, anchored.id);
    if (control == nullptr) continue;
    RECT base;
    ::GetWindowRect(control, &base);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&base), 2);
    m_placed.push_back({control, anchored.anchors, base});
  }
}

void ResizeLayout::OnSize(UINT kind, int width, int height) const {
  // Minimised, the client area is empty: the controls keep their places for the restore.
  if (kind == SIZE_MINIMIZED || m_placed.empty()) return;
  const int wider = width - m_baseClient.cx;
  const int taller = height - m_baseClient.cy;
  HDWP moves = ::BeginDeferWindowPos(static_cast<int>(m_placed.size()));
  for (const Placed& placed : m_placed) {
    const EdgeShift x = ShiftOf(Has(placed.anchors, kAnchorLeft), Has(placed.anchors, kAnchorRight), wider);
    const EdgeShift y = ShiftOf(Has(placed.anchors, kAnchorTop), Has(placed.anchors, kAnchorBottom), taller);
    const RECT& base = placed.base;
    const int left = base.left + x.nearEdge;
    const int top = base.top + y.nearEdge;
    const int right = base.right + x.farEdge;
    const int bottom = base.bottom + y.farEdge;
    if (moves != nullptr) {
      // Not copying the old pixels: a control that grows draws itself anew.
      moves = ::DeferWindowPos(moves, placed.control, nullptr, left, top, right - left, bottom - top,
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
  }
  if (moves != nullptr) ::EndDeferWindowPos(moves);
}

void ResizeLayout::OnGetMinMaxInfo(MINMAXINFO& info) const {
  if (m_least.cx == 0) return;
  info.ptMinTrackSize = {m_least.cx, m_least.cy};
}

bool ResizeLayout::OnMessage(UINT message, WPARAM w, LPARAM l) const {
  switch (message) {
    case WM_SIZE:
      OnSize(static_cast<UINT>(w), LOWORD(l), HIWORD(l));
      return true;
    case WM_GETMINMAXINFO:
      OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(l));
      return true;
    default:
      return false;
  }
}

}  // namespace tkr::win
