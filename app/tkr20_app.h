// The application object: prepares the common controls, registers with the
// restart manager, and runs the main dialog modally. When the dialog ends, the
// program ends.
#pragma once

#include "platform/app.h"

namespace tkr {

class CTKR20KonfiguratorApp : public win::CWinApp {
 public:
  CTKR20KonfiguratorApp();

  // Runs the main dialog; always false, so the program ends afterwards.
  bool InitInstance() override;
};

}  // namespace tkr
