// Result codes of the device operations. Callers only test for kOk; the
// negative codes say which step failed, for tests and for the demo's output.
#pragma once

namespace tkr {

inline constexpr int kOk = 1;
inline constexpr int kNothingDone = 0;   // no dongle or no switch: no bus traffic
inline constexpr int kShortRead = -1;    // the reply report was not read in full
inline constexpr int kShortWrite = -2;   // the request report was not written in full
inline constexpr int kI2cError = -4;     // the dongle flagged an error in the status byte

}  // namespace tkr
