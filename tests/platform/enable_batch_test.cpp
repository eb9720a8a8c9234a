// CDialog::EnableBatch: within a batch each control ends in the state noted
// last and is switched once at most, at the outermost batch's end or before
// a message box.
#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "tests/platform/test_dialog.h"

namespace tkr::test {
namespace {

class EnableBatch : public PlatformDialogTest {
 protected:
  // Both lists start disabled, and this happens before a test starts recording, so these switches
  // are not counted.
  void SetUp() override {
    ::EnableWindow(Control(IDC_LIST), FALSE);
    ::EnableWindow(Control(IDC_OTHER_LIST), FALSE);
  }
  bool Enabled(int id) const { return ::IsWindowEnabled(Control(id)) != FALSE; }
};

TEST_F(EnableBatch, EachControlIsSwitchedOnceAtTheOutermostEnd) {
  const int flipped = IDC_LIST;
  const int enabled = IDC_OTHER_LIST;
  SentMessages sent({WM_ENABLE});
  {
    const win::CDialog::EnableBatch batch(Dialog());
    Dialog().EnableDlgItem(flipped, true);
    Dialog().EnableDlgItem(enabled, true);
    // The notes for this list run on, off, on, off across both batches. The last equals the state
    // it started in, so no WM_ENABLE may reach it.
    Dialog().EnableDlgItem(flipped, false);
    {
      const win::CDialog::EnableBatch inner(Dialog());
      Dialog().EnableDlgItem(flipped, true);
    }
    // The inner batch has ended here, but the outer one is still open, so nothing may have been
    // applied yet.
    EXPECT_FALSE(Enabled(enabled)) << "switched before the batch ended";
    Dialog().EnableDlgItem(flipped, false);
  }
  EXPECT_TRUE(Enabled(enabled));
  EXPECT_FALSE(Enabled(flipped));
  EXPECT_EQ(sent.Count(Control(flipped), WM_ENABLE), 0) << "a control that ends as it began was switched";
  EXPECT_EQ(sent.Count(Control(enabled), WM_ENABLE), 1);
}

TEST_F(EnableBatch, AMessageBoxFindsWhatIsNotedApplied) {
  // This batch stays open to the end of the test, so the list can only have been enabled by the
  // MessageBox call.
  const win::CDialog::EnableBatch batch(Dialog());
  Dialog().EnableDlgItem(IDC_LIST, true);
  // Has to exist before the box is shown, because MessageBox does not return until the box is
  // answered.
  MessageBoxAnswerer answerer;
  Dialog().MessageBox(L"text", L"caption", MB_OK);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_TRUE(Enabled(IDC_LIST)) << "the box came before the noted state";
}

}  // namespace
}  // namespace tkr::test
