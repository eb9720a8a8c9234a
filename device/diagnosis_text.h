// The hardware check as plain text, as tkr20 doctor prints it and the
// window's hardware check copies it: one line per check, its status word, a
// tab and its line, and below it what the check found, each line after a
// tab. What a front end shows of a switch's configuration is its own.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "device/diagnosis.h"

namespace tkr {

// The text of a status word: kStrDoctorOk, kStrDoctorWarning, kStrDoctorFailure.
unsigned StatusText(CheckStatus status);

// A device of the bus as tkr20 scan lists it: its address, its type and
// what it is ("0x40", "13", "TKR20"), and those joined by tabs.
std::array<std::string, 3> BusDeviceCells(const BusDevice& device, const Wording& wording);
std::string BusDeviceRow(const BusDevice& device, const Wording& wording);

// The lines a front end shows below a check beside the bus's devices (a
// configuration read); none by default.
using CheckDetails = std::function<std::vector<std::string>(const Check& check)>;

// The lines below a check: each device of the bus found, then `details`'.
std::vector<std::string> FoundLines(const Check& check, const Wording& wording, const CheckDetails& details);

std::string DiagnosisText(const Diagnosis& diagnosis, const Wording& wording, const CheckDetails& details);

}  // namespace tkr
