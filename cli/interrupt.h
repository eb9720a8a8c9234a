// A stop request for every command that writes a switch: while an
// InterruptWatch lives, SIGINT and SIGTERM (on Windows the console's Ctrl-C,
// Ctrl-Break, close, logoff and shutdown events) only raise a stop request
// that the command reads between switches, so a switch being written is
// finished, verified and journalled before the command ends. The station
// waits on the same request, so a stop ends its wait at once.
#pragma once

#include "provision/stop_request.h"

namespace tkr::cli {

class InterruptWatch {
 public:
  InterruptWatch();   // installs the handler and lowers the request
  ~InterruptWatch();  // puts the previous handling back (on Windows, lets a closing console end the process)
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  static bool Requested();
  // Also raised by the command itself when it must end (a journal that failed).
  static provision::StopRequest& Stop();
};

}  // namespace tkr::cli
