// RedrawSuspension: only the outermost of nested suspensions stops and
// resumes the drawing, its end invalidates the window with all its controls,
// and ResumeNow ends the one in force at once.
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
  std::vector<WPARAM> RedrawSwitches(const SentMessages& sent) const {
    std::vector<WPARAM> switches;
    for (const SentMessage& m : sent.To(Dlg())) switches.push_back(m.w);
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

TEST_F(Redraw, ResumeNowEndsTheSuspensionAtOnceAndItsEndDoesNothingMore) {
  SentMessages sent({WM_SETREDRAW});
  {
    const RedrawSuspension outer(Dlg());
    const RedrawSuspension inner(Dlg());
    RedrawSuspension::ResumeNow();
    EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE}));
    EXPECT_TRUE(AwaitsPaint(Control(IDC_BUTTON_1)));
    Painted();
    RedrawSuspension::ResumeNow();  // none in force any more
  }
  EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE}));
  EXPECT_FALSE(AwaitsPaint(Control(IDC_BUTTON_1))) << "repainted again at the end";
}

// What follows a message box in the same action suspends afresh.
TEST_F(Redraw, ASuspensionAfterResumeNowSuspendsAgain) {
  SentMessages sent({WM_SETREDRAW});
  {
    const RedrawSuspension action(Dlg());
    RedrawSuspension::ResumeNow();
    {
      const RedrawSuspension refill(Dlg());
      EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE, FALSE}));
    }
    EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE, FALSE, TRUE}));
  }
  EXPECT_EQ(RedrawSwitches(sent), (std::vector<WPARAM>{FALSE, TRUE, FALSE, TRUE}));
}

TEST_F(Redraw, NoWindowOrAHiddenOneIsLeftAlone) {
  ::ShowWindow(Dlg(), SW_HIDE);
  SentMessages sent({WM_SETREDRAW});
  {
    const RedrawSuspension none(nullptr);
    const RedrawSuspension hidden(Dlg());
    RedrawSuspension::ResumeNow();
  }
  EXPECT_TRUE(sent.All().empty());
}

}  // namespace
}  // namespace tkr::test
