// Handing a worker thread's results to a window. The worker owns what it
// works on for its whole run and never reads the window's state; it posts
// each result as an object it gives away (PostMessage of WM_APP + n), and the
// window's thread takes the object over when the message arrives.
//
// The inbox keeps every result in flight until the window takes it, so none
// leaks or dangles: a result posted to a window that is gone is destroyed at
// once; one whose message the system dropped with its window (a window's
// queued messages go with it) is destroyed when the inbox closes. The message
// carries a serial number and the object's address; only a pair the inbox
// holds is taken, so a stray or repeated message yields nothing.
#pragma once

#include <windows.h>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace tkr::win {

// The message numbers of a program's own window messages.
inline constexpr UINT AppMessage(UINT n) { return WM_APP + n; }

namespace detail {

// The untyped part shared by an inbox and its senders.
class InboxState {
 public:
  using Destroy = void (*)(void*);
  InboxState(UINT message, Destroy destroy) : m_message(message), m_destroy(destroy) {}
  ~InboxState() { Close(); }
  InboxState(const InboxState&) = delete;
  InboxState& operator=(const InboxState&) = delete;

  void Open(HWND window);
  void Close();
  // Owns `payload` from here on: in flight to the window, or destroyed.
  bool Post(void* payload);
  // The payload the message (w, l) carries, if it is still in flight; null otherwise.
  void* Take(WPARAM w, LPARAM l);
  UINT Message() const { return m_message; }

 private:
  const UINT m_message;
  const Destroy m_destroy;
  std::mutex m_mutex;       // guards the members below
  HWND m_window = nullptr;  // null: closed
  WPARAM m_lastSerial = 0;
  std::unordered_map<WPARAM, void*> m_inFlight;
};

}  // namespace detail

// The worker's end: cheap to copy, usable from any thread, and safe to keep
// after the window and its inbox have gone (its posts then fail).
template <class Result>
class ResultSender {
 public:
  // Gives `result` away: true when it is on its way to the window; false when
  // the window cannot take it, and then it is destroyed before this returns.
  bool Post(std::unique_ptr<Result> result) const { return m_state->Post(result.release()); }

 private:
  template <class>
  friend class ResultInbox;
  explicit ResultSender(std::shared_ptr<detail::InboxState> state) : m_state(std::move(state)) {}
  std::shared_ptr<detail::InboxState> m_state;
};

// The window's end, a member of the dialog: opened on the dialog's window once
// it exists (OnInitDialog), closed when it goes (WM_DESTROY) and by its own end.
template <class Result>
class ResultInbox {
 public:
  explicit ResultInbox(UINT message)
      : m_state(std::make_shared<detail::InboxState>(message, [](void* p) { delete static_cast<Result*>(p); })) {}
  ~ResultInbox() { Close(); }
  ResultInbox(const ResultInbox&) = delete;
  ResultInbox& operator=(const ResultInbox&) = delete;

  // Results go to `window` from now on; any still in flight to an earlier one are destroyed.
  void Open(HWND window) { m_state->Open(window); }
  // No result goes to the window any more; those in flight are destroyed.
  void Close() { m_state->Close(); }
  UINT Message() const { return m_state->Message(); }
  ResultSender<Result> Sender() const { return ResultSender<Result>(m_state); }

  // The result the inbox's message (w, l) carries, now the caller's; null
  // for a message the inbox did not send or whose result it no longer holds.
  std::unique_ptr<Result> Take(WPARAM w, LPARAM l) {
    return std::unique_ptr<Result>(static_cast<Result*>(m_state->Take(w, l)));
  }

 private:
  std::shared_ptr<detail::InboxState> m_state;
};

}  // namespace tkr::win
