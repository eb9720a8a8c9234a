// What the platform tests share: small dialogs of their own, shown
// modeless.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "tests/platform/test_dialog_ids.h"
#include "tests/ui/dialog_harness.h"
#include "tests/ui/sent_messages.h"

namespace tkr::test {

class TestDialog : public win::CDialog {
 public:
  TestDialog() : win::CDialog(IDD_PLATFORM_TEST) {}
};

// A test dialog of class `D`, created and shown for the length of a test.
template <class D>
class OwnDialogTest : public testing::Test {
 protected:
  HWND Dlg() const { return m_ui.hwnd(); }
  HWND Control(int id) const { return ::GetDlgItem(Dlg(), id); }
  D& Dialog() { return m_ui.dialog; }

 private:
  Modeless<D> m_ui;
};

using PlatformDialogTest = OwnDialogTest<TestDialog>;

}  // namespace tkr::test
