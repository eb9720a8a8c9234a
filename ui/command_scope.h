// What the dialog's dispatch opens around one user command, so that a
// handler holds only its logic: the command's trace action (when it has a
// name), a hold on the language libraries for every text it looks up, and,
// for a command whose every path refills many controls, one repaint at its
// end. A command nested in another (the read-out of a connect) adds its steps
// to the outer action and shares its hold.
#pragma once

#include <windows.h>

#include <optional>

#include "i18n/localized_string.h"
#include "platform/redraw_suspension.h"
#include "platform/step_trace.h"

namespace tkr {

class CommandScope {
 public:
  CommandScope(HWND window, const char* traceAction, bool repaintOnce) {
    if (traceAction != nullptr) m_trace.emplace(traceAction);
    if (repaintOnce) m_repaint.emplace(window);
  }
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

 private:
  std::optional<win::trace::Action> m_trace;
  LanguageLibraryHold m_texts;
  std::optional<win::RedrawSuspension> m_repaint;  // ends first: the repaint is part of the action
};

}  // namespace tkr
