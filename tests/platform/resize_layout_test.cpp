// Layout on resize: each control keeps its distances to the edges it is
// anchored to, one anchored to neither side keeps its place in the middle,
// and the dialog cannot be made smaller than it was when the layout was taken.
#include <array>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/resize_layout.h"
#include "tests/platform/test_dialog.h"

namespace tkr::test {
namespace {

using win::kAnchorAll;
using win::kAnchorBottom;
using win::kAnchorLeft;
using win::kAnchorNone;
using win::kAnchorRight;
using win::kAnchorTop;

// The dialog takes its layout while it is set up and passes it every message that reaches
// OnMessage, so the tests drive the layout through the real window: they resize it or send it a
// message. Control places are read in client coordinates and compared with those read earlier in
// the same test. Each test gets a fresh dialog, whose size at the start is also the least it may
// have, so WindowSize is read before the first Resize.
constexpr int kNoSuchControl = 4242;

// The last entry names a control the dialog lacks, so each test also shows that such an entry does
// not disturb the others.
constexpr std::array<win::AnchoredControl, 7> kAnchors = {{
    {IDC_STAYS, kAnchorLeft | kAnchorTop},
    {IDC_FILL, kAnchorAll},
    {IDC_RIGHT_COLUMN, kAnchorTop | kAnchorBottom | kAnchorRight},
    {IDC_MIDDLE, kAnchorNone},
    {IDC_BOTTOM_LINE, kAnchorLeft | kAnchorRight | kAnchorBottom},
    {IDC_CORNER, kAnchorRight | kAnchorBottom},
    {kNoSuchControl, kAnchorAll},
}};

class ResizeDialog : public win::CDialog {
 public:
  ResizeDialog() : win::CDialog(IDD_RESIZE_TEST) {}

 protected:
  bool OnInitDialog() override {
    m_layout.Take(m_hWnd, kAnchors);
    return win::CDialog::OnInitDialog();
  }
  // No result is set: the answer to WM_GETMINMAXINFO goes into the structure that `l` points to.
  bool OnMessage(UINT message, WPARAM w, LPARAM l, LRESULT&) override { return m_layout.OnMessage(message, w, l); }

 private:
  win::ResizeLayout m_layout;
};

struct Edges {
  int left, top, right, bottom;
  bool operator==(const Edges&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and prints the four edges when a comparison
// fails, instead of raw bytes.
void PrintTo(const Edges& e, std::ostream* out) {
  *out << "{" << e.left << ", " << e.top << ", " << e.right << ", " << e.bottom << "}";
}

class Layout : public OwnDialogTest<ResizeDialog> {
 protected:
  // A RECT is mapped as two points from screen to client coordinates, so the dialog's own position
  // does not enter into the comparison.
  Edges PlaceOf(int id) {
    RECT r;
    ::GetWindowRect(Control(id), &r);
    ::MapWindowPoints(nullptr, Dlg(), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
  }
  // Frame included, the same measure that SetWindowPos and ptMinTrackSize use.
  SIZE WindowSize() {
    RECT r;
    ::GetWindowRect(Dlg(), &r);
    return {r.right - r.left, r.bottom - r.top};
  }
  void Resize(SIZE size) {
    ::SetWindowPos(Dlg(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump(&Dialog());
  }
};

TEST_F(Layout, EachControlKeepsItsDistancesToItsAnchoredEdges) {
  // Both are even, so the control in the middle moves by exactly 60 and 40 and no rounding enters
  // the expected places.
  constexpr int kWider = 120;
  constexpr int kTaller = 80;
  struct Case {
    int id;
    const char* name;
    Edges moved;  // how far each edge moves
  };
  const Case cases[] = {
      {IDC_STAYS, "left and top", {0, 0, 0, 0}},
      {IDC_FILL, "every edge", {0, 0, kWider, kTaller}},
      {IDC_RIGHT_COLUMN, "top, bottom and right", {kWider, 0, kWider, kTaller}},
      {IDC_MIDDLE, "no edge", {kWider / 2, kTaller / 2, kWider / 2, kTaller / 2}},
      {IDC_BOTTOM_LINE, "left, right and bottom", {0, kTaller, kWider, kTaller}},
      {IDC_CORNER, "right and bottom", {kWider, kTaller, kWider, kTaller}},
  };
  const SIZE least = WindowSize();
  std::array<Edges, std::size(cases)> before{};
  for (std::size_t i = 0; i < std::size(cases); ++i) before[i] = PlaceOf(cases[i].id);

  Resize({least.cx + kWider, least.cy + kTaller});
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Edges& b = before[i];
    const Edges& m = cases[i].moved;
    const Edges expected{b.left + m.left, b.top + m.top, b.right + m.right, b.bottom + m.bottom};
    EXPECT_EQ(PlaceOf(cases[i].id), expected) << cases[i].name;
  }
  // The way back must restore the first places exactly, not nearly.
  Resize(least);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(PlaceOf(cases[i].id), before[i]) << cases[i].name;
}

TEST_F(Layout, TheDialogIsNeverSmallerThanAtTheStart) {
  const SIZE least = WindowSize();
  MINMAXINFO asked{};
  ::SendMessageW(Dlg(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&asked));
  EXPECT_EQ(asked.ptMinTrackSize.x, least.cx);
  EXPECT_EQ(asked.ptMinTrackSize.y, least.cy);

  const Edges corner = PlaceOf(IDC_CORNER);
  Resize({least.cx / 2, 10});
  EXPECT_EQ(WindowSize().cx, least.cx);
  EXPECT_EQ(WindowSize().cy, least.cy);
  // The corner would have moved if the layout had followed the size asked for instead of the size
  // the window got.
  EXPECT_EQ(PlaceOf(IDC_CORNER), corner);
}

TEST_F(Layout, MinimisedTheControlsKeepTheirPlaces) {
  const SIZE least = WindowSize();
  // Grown first, so that falling back to the starting places would show as well as collapsing to
  // the 0 by 0 client area the message reports.
  Resize({least.cx + 50, least.cy + 50});
  const Edges fill = PlaceOf(IDC_FILL);
  ::SendMessageW(Dlg(), WM_SIZE, SIZE_MINIMIZED, 0);
  EXPECT_EQ(PlaceOf(IDC_FILL), fill);
}

}  // namespace
}  // namespace tkr::test
