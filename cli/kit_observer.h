// The kit observer is the core's (device/kit_observer.h); the device session
// and the step failures of the console reach it through here.
#pragma once

#include "device/kit_observer.h"
