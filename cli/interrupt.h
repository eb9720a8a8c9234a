// Ctrl-C for the station: while an InterruptWatch lives, SIGINT (a console
// control handler on Windows) only raises a flag that the loop reads between
// switches, so a switch being written is finished, verified and journalled
// before the command ends.
#pragma once

namespace tkr::cli {

class InterruptWatch {
 public:
  InterruptWatch();   // installs the handler and lowers the flag
  ~InterruptWatch();  // puts the previous handling back
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  static bool Requested();
};

}  // namespace tkr::cli
