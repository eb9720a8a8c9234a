// What went wrong, as data every core folder can return: which kind of fault
// it is, where (the step of the device link, the file), and the text that
// says so with its arguments. Each front end words it in its own language
// and decides what the kind means to it (the console tool: its exit code).
// Here, at the root of the one-way dependencies, so that every folder may
// use it.
#pragma once

#include <string>
#include <vector>

namespace tkr {

enum class ProblemKind {
  kNoDongle,      // no dongle, no kit, or a wrong product ID
  kNoPermission,  // the dongle may not be opened
  kNoSwitch,      // no wall switch, or a wrong type
  kDeviceFailed,  // the device failed at a step
  kMismatch,      // what was read back is not what was written
  kFileFailed,    // a file was refused, or could not be read or written
  kBadRequest,    // what was asked names nothing there is (a dongle, a switch to take)
};

struct Problem {
  ProblemKind kind = ProblemKind::kDeviceFailed;
  std::string step;  // "mode", "select", "write", "read", "probe"; empty: none
  std::string file;  // as the user named it; empty: none
  unsigned text = 0;  // its "%s" places take `args`; 0: args[0] is a message worded already
  std::vector<std::string> args;
};

// Warnings are problems that do not stop the work, collected in order.
using Problems = std::vector<Problem>;

}  // namespace tkr
