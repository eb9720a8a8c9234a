// What an uncaught exception does in the window program: end it at once. The
// runtime's default handler would first print the exception's demangled type
// to standard error, which a window program does not have; its demangler alone
// was a tenth of the executable. Defining the handler here keeps the runtime's
// own out of the link.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
