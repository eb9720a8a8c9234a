#include <ostream>

#include "device/kit_observer.h"

namespace tkr {

KitObserver::KitObserver(const KitFunctions& inner, std::ostream* trace)
    : KitObserver(inner, trace == nullptr ? TraceLine() : TraceLine([trace](std::string_view line) { *trace << line; })) {}

}  // namespace tkr
