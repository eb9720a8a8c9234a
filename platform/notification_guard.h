// Telling the user's changes from the code's own. Setting a control's state
// from code sends the parent the same notification a click does, inside the
// call: a list view's LVN_ITEMCHANGED for every row whose selection, focus or
// check state the code sets. While the code fills or selects, it holds the
// guard quiet; the handlers ask IsQuiet() and leave such notifications alone.
#pragma once

namespace tkr::win {

class NotificationGuard {
 public:
  // Quiet for as long as it lives; scopes nest (a refill that selects inside
  // another refill), and only the last to end makes the guard listen again.
  class Quiet {
   public:
    explicit Quiet(NotificationGuard& guard) : m_guard(guard) { ++m_guard.m_depth; }
    ~Quiet() { --m_guard.m_depth; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

   private:
    NotificationGuard& m_guard;
  };

  bool IsQuiet() const { return m_depth > 0; }

 private:
  int m_depth = 0;
};

}  // namespace tkr::win
