// A stop request for every command that writes a switch: while an
// InterruptWatch lives, SIGINT and SIGTERM (on Windows the console's Ctrl-C,
// Ctrl-Break, close, logoff and shutdown events) only raise a flag that the
// command reads between switches, so a switch being written is finished,
// verified and journalled before the command ends.
#pragma once

namespace tkr::cli {

class InterruptWatch {
 public:
  InterruptWatch();   // installs the handler and lowers the flag
  ~InterruptWatch();  // puts the previous handling back (on Windows, lets a closing console end the process)
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  static bool Requested();
};

}  // namespace tkr::cli
