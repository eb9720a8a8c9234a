// RedrawSuspension: only the outermost of nested suspensions stops and
// resumes the drawing, its end invalidates the window with all its controls,
// and a pause lets the window draw while a message box is up. Suspensions of
// two windows (a modal dialog's over its owner's) nest, and a modal dialog
// pauses its owner's as a message box does.
#include <vector>

#include <gtest/gtest.h>

#include "platform/redraw_suspension.h"
#include "tests/platform/test_dialog.h"

namespace tkr::test {
namespace {

using win::RedrawSuspension;

class Redraw : public PlatformDialogTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(::IsWindowVisible(Dlg()));
    Painted();
  }
  // Paints everything pending, so what is invalid afterwards was made so later.
  void Painted() const {
    ::UpdateWindow(Dlg());
    Pump();
  }
  bool AwaitsPaint(HWND window) const { return ::GetUpdateRect(window, nullptr, FALSE) != FALSE; }
  std::vector<WPARAM> RedrawSwitches(const SentMessages& sent) const { return RedrawSwitches(sent, Dlg()); }
  std::vector<WPARAM> RedrawSwitches(const SentMessages& sent, HWND window) const {
    std::vector<WPARAM> switches;
    for (const SentMessage& m : sent.To(window)) switches.push_back(m.w);
    return switches;
  }
};

TEST_F(Redraw, NestedSuspensionsStopAndResumeOnceAndRepaintEverything) {
  SentMessages sent({WM_SETREDRAW});
  {
    const RedrawSuspension outer(Dlg());
    {
      const RedrawSuspension inner(Dlg());
      EXPECT_EQ(RedrawSwitches(sent), std::vector<WPARAM>{FALSE});
    }
    EXPECT_EQ(RedrawSwitches(sent), std::vector<WPARAM>{FALSE}) << "the inner end resumed the drawing";
    EXPECT_FALSE(AwaitsPaint(Control(IDC_BUTTON_1)));
  }
  EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE}));
  EXPECT_TRUE(::IsWindowVisible(Dlg()));
  EXPECT_TRUE(AwaitsPaint(Dlg()));
  for (int id : {IDC_LIST, IDC_RADIO_A, IDC_BUTTON_1}) EXPECT_TRUE(AwaitsPaint(Control(id))) << "control " << id;
}

// A message box pauses the suspension in force: the window draws while the box
// is up, and what the action does after it still repaints once at its end.
TEST_F(Redraw, APauseDrawsWhileItLastsAndSuspendsAgainAfterIt) {
  SentMessages sent({WM_SETREDRAW});
  {
    const RedrawSuspension outer(Dlg());
    const RedrawSuspension inner(Dlg());
    {
      const RedrawSuspension::Pause box;
      EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE}));
      EXPECT_TRUE(AwaitsPaint(Control(IDC_BUTTON_1)));
      Painted();
    }
    EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE, FALSE})) << "not suspended again";
  }
  EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE, FALSE, TRUE}));
  EXPECT_TRUE(AwaitsPaint(Control(IDC_BUTTON_1))) << "the end after the pause repainted nothing";
}

TEST_F(Redraw, SuspensionsOfTwoWindowsNestAndAPauseLetsBothDraw) {
  Modeless<TestDialog> second;  // a dialog over the first, as a modal one is
  ASSERT_TRUE(second.created);
  Painted();
  SentMessages sent({WM_SETREDRAW});
  {
    const RedrawSuspension owner(Dlg());
    {
      const RedrawSuspension over(second.hwnd());
      {
        const RedrawSuspension::Pause box;
        EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE})) << "the owner did not draw under the box";
        EXPECT_EQ(RedrawSwitches(sent, second.hwnd()), (std::vector<WPARAM>{FALSE, TRUE}));
      }
      EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE, FALSE}));
      EXPECT_EQ(RedrawSwitches(sent, second.hwnd()), (std::vector<WPARAM>{FALSE, TRUE, FALSE}));
    }
    EXPECT_EQ(RedrawSwitches(sent, second.hwnd()), (std::vector<WPARAM>{FALSE, TRUE, FALSE, TRUE}));
    EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE, FALSE})) << "the inner end resumed the owner";
    {
      const RedrawSuspension::Pause box;
      EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE, FALSE, TRUE})) << "the owner's was forgotten";
    }
  }
  EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE, FALSE, TRUE, FALSE, TRUE}));
  EXPECT_EQ(RedrawSwitches(sent, second.hwnd()).size(), 4u);
}

// A dialog owned by the test's dialog, for running modally over it.
class OwnedDialog : public win::CDialog {
 public:
  explicit OwnedDialog(HWND owner) : win::CDialog(IDD_PLATFORM_TEST, owner) {}
};

TEST_F(Redraw, AModalDialogLetsItsOwnerDrawWhileItIsUp) {
  SentMessages sent({WM_SETREDRAW});
  bool ownerShown = false;
  {
    const RedrawSuspension refill(Dlg());
    OwnedDialog over(Dlg());
    RunModal(over, {[&](HWND) { ownerShown = ::IsWindowVisible(Dlg()) != FALSE; }});
    EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE, FALSE})) << "not suspended again after it";
    EXPECT_FALSE(::IsWindowVisible(Dlg()));
  }
  EXPECT_TRUE(ownerShown) << "the owner drew nothing behind the modal dialog";
  EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE, FALSE, TRUE}));
  EXPECT_TRUE(::IsWindowVisible(Dlg()));
}

TEST_F(Redraw, APauseWithoutASuspensionDoesNothing) {
  SentMessages sent({WM_SETREDRAW});
  { const RedrawSuspension::Pause box; }
  EXPECT_TRUE(sent.All().empty());
}

TEST_F(Redraw, NoWindowOrAHiddenOneIsLeftAlone) {
  ::ShowWindow(Dlg(), SW_HIDE);
  SentMessages sent({WM_SETREDRAW});
  {
    const RedrawSuspension none(nullptr);
    const RedrawSuspension hidden(Dlg());
    const RedrawSuspension::Pause box;
  }
  EXPECT_TRUE(sent.All().empty());
}

}  // namespace
}  // namespace tkr::test
