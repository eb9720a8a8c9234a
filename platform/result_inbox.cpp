#include "platform/result_inbox.h"

#include <vector>

namespace tkr::win::detail {

void InboxState::Open(HWND window) {
  Close();
  const std::lock_guard lock(m_mutex);
  m_window = window;
}

void InboxState::Close() {
  std::vector<void*> dropped;
  {
    const std::lock_guard lock(m_mutex);
    m_window = nullptr;
    for (const auto& [serial, payload] : m_inFlight) dropped.push_back(payload);
    m_inFlight.clear();
  }
  // Outside the lock: a result's destructor may take its time.
  for (void* payload : dropped) m_destroy(payload);
}

bool InboxState::Post(void* payload) {
  if (payload == nullptr) return false;
  {
    // Posting under the lock: Close cannot run between the check and the
    // post, and PostMessage never waits for the window's thread.
    const std::lock_guard lock(m_mutex);
    if (m_window != nullptr) {
      const WPARAM serial = ++m_lastSerial;
      m_inFlight.emplace(serial, payload);
      if (::PostMessageW(m_window, m_message, serial, reinterpret_cast<LPARAM>(payload)) != FALSE) return true;
      m_inFlight.erase(serial);
    }
  }
  m_destroy(payload);
  return false;
}

void* InboxState::Take(WPARAM w, LPARAM l) {
  const std::lock_guard lock(m_mutex);
  const auto found = m_inFlight.find(w);
  if (found == m_inFlight.end() || reinterpret_cast<LPARAM>(found->second) != l) return nullptr;
  void* payload = found->second;
  m_inFlight.erase(found);
  return payload;
}

}  // namespace tkr::win::detail
