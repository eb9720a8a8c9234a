// What the platform tests share: a small dialog of their own, shown
// modeless, and a recorder of the messages its windows are sent.
#pragma once

#include <windows.h>

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "tests/platform/test_dialog_ids.h"
#include "tests/ui/dialog_harness.h"

namespace tkr::test {

class TestDialog : public win::CDialog {
 public:
  TestDialog() : win::CDialog(IDD_PLATFORM_TEST) {}
};

// The test dialog, created and shown for the length of a test.
class PlatformDialogTest : public testing::Test {
 protected:
  HWND Dlg() const { return m_ui.hwnd(); }
  HWND Control(int id) const { return ::GetDlgItem(Dlg(), id); }
  TestDialog& Dialog() { return m_ui.dialog; }

 private:
  Modeless<TestDialog> m_ui;
};

struct SentMessage {
  HWND window;
  UINT message;
  WPARAM w;
  bool operator==(const SentMessage&) const = default;
};
void PrintTo(const SentMessage& sent, std::ostream* out);

// Records, while it lives, every message of `kinds` that a window of this
// thread is sent, in order (a WH_CALLWNDPROC hook: it sees sent messages,
// not posted ones).
class SentMessages {
 public:
  explicit SentMessages(std::vector<UINT> kinds);
  ~SentMessages();
  SentMessages(const SentMessages&) = delete;
  SentMessages& operator=(const SentMessages&) = delete;

  const std::vector<SentMessage>& All() const { return m_sent; }
  // Those sent to `window`.
  std::vector<SentMessage> To(HWND window) const;
  int Count(HWND window, UINT message) const;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM w, LPARAM l);

  std::vector<UINT> m_kinds;
  std::vector<SentMessage> m_sent;
  HHOOK m_hook = nullptr;
};

}  // namespace tkr::test
