// CSubclassedWnd: the handle map sends each control's messages to its own
// object, and the control gets its own window procedure back when the object
// lets go, goes, or the window goes first.
#include <gtest/gtest.h>

#include "platform/window.h"
#include "tests/platform/test_dialog.h"

namespace tkr::test {
namespace {

// Tagged objects take over buttons of the test dialog, and a message of the tests' own asks a
// button which object serves it. A tag in reply shows that the object's WindowProc is in force; 0
// shows that the button's own procedure answered, as it does not know the message. The procedure
// stored in the window is also compared before and after, to show that it is given back.
constexpr UINT kAskTag = WM_APP + 1;  // answered with the object's tag

class Tagged : public win::CSubclassedWnd {
 public:
  explicit Tagged(LRESULT tag) : m_tag(tag) {}
  int Asked() const { return m_asked; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override {
    // Without Default the button would lose its text and painting, as its own procedure would see
    // no message.
    if (message != kAskTag) return Default(message, w, l);
    ++m_asked;
    return m_tag;
  }

 private:
  LRESULT m_tag;
  int m_asked = 0;
};

class Subclassing : public PlatformDialogTest {
 protected:
  LRESULT AskTag(int id) const { return ::SendMessageW(Control(id), kAskTag, 0, 0); }
  LONG_PTR ProcedureOf(int id) const { return ::GetWindowLongPtrW(Control(id), GWLP_WNDPROC); }
  std::wstring TextOf(int id) const { return Text(Dlg(), id); }
};

TEST_F(Subclassing, EachControlsMessagesGoToItsOwnObject) {
  Tagged first(11);
  Tagged second(22);
  ASSERT_TRUE(first.SubclassWindow(Control(IDC_BUTTON_1)));
  ASSERT_TRUE(second.SubclassWindow(Control(IDC_BUTTON_2)));
  EXPECT_EQ(AskTag(IDC_BUTTON_1), 11);
  EXPECT_EQ(AskTag(IDC_BUTTON_2), 22);
  // Asked again after the second button, to show that the later subclassing did not displace the
  // first object; hence the counts 2 and 1.
  EXPECT_EQ(AskTag(IDC_BUTTON_1), 11);
  EXPECT_EQ(first.Asked(), 2);
  EXPECT_EQ(second.Asked(), 1);
  // Everything else is still the control's own procedure's.
  EXPECT_EQ(TextOf(IDC_BUTTON_1), L"first");
  EXPECT_EQ(TextOf(IDC_BUTTON_2), L"second");
}

TEST_F(Subclassing, NoWindowAndASecondWindowAreRefused) {
  Tagged tagged(11);
  EXPECT_FALSE(tagged.SubclassWindow(nullptr));
  ASSERT_TRUE(tagged.SubclassWindow(Control(IDC_BUTTON_1)));
  // Read before the refused call, so that a procedure swapped in spite of the refusal would show.
  const LONG_PTR own = ProcedureOf(IDC_BUTTON_2);
  EXPECT_FALSE(tagged.SubclassWindow(Control(IDC_BUTTON_2)));
  EXPECT_EQ(ProcedureOf(IDC_BUTTON_2), own);
  EXPECT_EQ(tagged.GetSafeHwnd(), Control(IDC_BUTTON_1));
}

TEST_F(Subclassing, LettingGoOrGoingGivesTheControlItsProcedureBack) {
  const LONG_PTR own = ProcedureOf(IDC_BUTTON_1);
  {
    Tagged tagged(11);
    ASSERT_TRUE(tagged.SubclassWindow(Control(IDC_BUTTON_1)));
    ASSERT_NE(ProcedureOf(IDC_BUTTON_1), own);
    tagged.UnsubclassWindow();
    EXPECT_EQ(ProcedureOf(IDC_BUTTON_1), own);
    EXPECT_EQ(tagged.GetSafeHwnd(), nullptr);
    EXPECT_EQ(AskTag(IDC_BUTTON_1), 0) << "the object still answers";
    // Letting go must leave the object reusable; it is bound again here so that the end of the
    // block tests the destructor, not UnsubclassWindow.
    ASSERT_TRUE(tagged.SubclassWindow(Control(IDC_BUTTON_1))) << "it cannot take the control again";
    EXPECT_EQ(AskTag(IDC_BUTTON_1), 11);
  }
  EXPECT_EQ(ProcedureOf(IDC_BUTTON_1), own) << "the object went and left its procedure";
  EXPECT_EQ(AskTag(IDC_BUTTON_1), 0);
  EXPECT_EQ(TextOf(IDC_BUTTON_1), L"first");
}

TEST_F(Subclassing, AWindowThatGoesFirstIsLetGo) {
  Tagged tagged(11);
  ASSERT_TRUE(tagged.SubclassWindow(Control(IDC_BUTTON_2)));
  ::DestroyWindow(Control(IDC_BUTTON_2));
  // The object outlives its window. Its handle must be cleared by then, since SubclassWindow
  // refuses an object that still holds a window.
  EXPECT_EQ(tagged.GetSafeHwnd(), nullptr);
  ASSERT_TRUE(tagged.SubclassWindow(Control(IDC_BUTTON_1))) << "still bound to the window that went";
  EXPECT_EQ(AskTag(IDC_BUTTON_1), 11);
}

}  // namespace
}  // namespace tkr::test
