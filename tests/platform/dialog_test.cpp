// The dialog's control helpers: EnableDlgItem tells a control only when it is
// in the other state (disabling a disabled control would cancel its mode
// again, and under Wine cost round trips to the server); ShowDlgItem ends in
// the state asked for.
#include <string>

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "tests/platform/test_dialog.h"

namespace tkr::test {
namespace {

using DialogHelpers = PlatformDialogTest;

TEST_F(DialogHelpers, EnableTellsOnlyAControlInTheOtherState) {
  struct Case {
    bool from;
    bool to;
  };
  const Case cases[] = {{true, true}, {true, false}, {false, false}, {false, true}};
  const HWND button = Control(IDC_BUTTON_1);
  for (const Case& c : cases) {
    const std::string where = std::string(c.from ? "on" : "off") + " to " + (c.to ? "on" : "off");
    ::EnableWindow(button, c.from ? TRUE : FALSE);
    ::ShowWindow(button, c.from ? SW_SHOW : SW_HIDE);
    SentMessages sent({WM_ENABLE, WM_CANCELMODE});
    Dialog().EnableDlgItem(IDC_BUTTON_1, c.to);
    Dialog().ShowDlgItem(IDC_BUTTON_1, c.to);
    EXPECT_EQ(::IsWindowEnabled(button) != FALSE, c.to) << where;
    EXPECT_EQ(::IsWindowVisible(button) != FALSE, c.to) << where;
    if (c.from == c.to) {
      EXPECT_TRUE(sent.All().empty()) << where << ": the control was told";
    } else {
      EXPECT_EQ(sent.Count(button, WM_ENABLE), 1) << where;
    }
  }
}

}  // namespace
}  // namespace tkr::test
