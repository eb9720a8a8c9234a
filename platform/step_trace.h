// Where the time of a user action goes: start-up, connect, read-out, language
// switch. Silent unless the environment variable TKR_TRACE names a file; then
// each action appends its steps there, timed with the performance counter:
//
//   connect                                   18.412 ms
//     dongle opened                            0.210 ms
//     ...
//
// The lines are kept in memory until the action ends, so writing them does not
// count. An action begun inside another adds its steps to the outer one.
#pragma once

namespace tkr::win::trace {

// Begins timing `action` (a string literal).
void Begin(const char* action);
// Marks the end of step `step` (a string literal) of the running action.
void Step(const char* step);
// Ends the running action and writes its lines.
void End();

// Begin and End for one scope.
class Action {
 public:
  explicit Action(const char* action) { Begin(action); }
  ~Action() { End(); }
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;
};

}  // namespace tkr::win::trace
