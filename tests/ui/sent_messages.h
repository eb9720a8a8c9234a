// A recorder of the messages that the windows of the test's thread are sent.
#pragma once

#include <windows.h>

#include <ostream>
#include <vector>

namespace tkr::test {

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
