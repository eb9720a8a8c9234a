/*
 * Collects messages sent to windows of the constructing thread in a vector that a test queries
 * afterwards. The constructor publishes the object through g_recorder and then installs the hook;
 * the static callback finds the object through that pointer and appends what matches. The
 * destructor unhooks before it clears the pointer.
 */
#include "tests/ui/sent_messages.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tkr::test {

namespace {

// A hook procedure is handed no user pointer, so it reaches the recorder through this global,
// which holds one recorder at a time.
SentMessages* g_recorder = nullptr;

}  // namespace

void PrintTo(const SentMessage& sent, std::ostream* out) {
  *out << "{window " << sent.window << ", message 0x" << std::hex << sent.message << ", w " << std::dec << sent.w
       << "}";
}

SentMessages::SentMessages(std::vector<UINT> kinds) : m_kinds(std::move(kinds)) {
  g_recorder = this;
  m_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, Hook, nullptr, ::GetCurrentThreadId());
}

SentMessages::~SentMessages() {
  if (m_hook != nullptr) ::UnhookWindowsHookEx(m_hook);
  g_recorder = nullptr;
}

std::vector<SentMessage> SentMessages::To(HWND window) const {
  std::vector<SentMessage> sent;
  std::copy_if(m_sent.begin(), m_sent.end(), std::back_inserter(sent),
               [&](const SentMessage& m) { return m.window == window; });
  return sent;
}

int SentMessages::Count(HWND window, UINT message) const {
  return static_cast<int>(std::count_if(m_sent.begin(), m_sent.end(), [&](const SentMessage& m) {
    return m.window == window && m.message == message;
  }));
}

LRESULT CALLBACK SentMessages::Hook(int code, WPARAM w, LPARAM l) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(l);
  if (code == HC_ACTION && g_recorder != nullptr &&
      std::find(g_recorder->m_kinds.begin(), g_recorder->m_kinds.end(), sent->message) != g_recorder->m_kinds.end()) {
    g_recorder->m_sent.push_back({sent->hwnd, sent->message, sent->wParam});
  }
  // Passed on whether recorded or not, so that other hooks in the chain still see the message.
  return ::CallNextHookEx(nullptr, code, w, l);
}

}  // namespace tkr::test
