// Numbers of the localized texts. The executable's own table holds them in
// German; german.dll and english.dll hold the same numbers in their language.
// Kept in step with builtin_strings.rc, german_texts.inc and english.rc.
#pragma once

#include <array>

namespace tkr {

inline constexpr unsigned kStrAboutMenuItem = 101;        // system-menu item; only ever read from the executable
inline constexpr unsigned kStrConnect = 102;              // button
inline constexpr unsigned kStrDisconnect = 103;           // button
inline constexpr unsigned kStrUsbDongle = 104;            // label beside the dongle indicator
inline constexpr unsigned kStrWallSwitch = 105;           // label beside the wall-switch indicator
inline constexpr unsigned kStrConnectionGroup = 106;      // group box around the connection controls
inline constexpr unsigned kStrReadOut = 107;              // button
inline constexpr unsigned kStrTransmit = 108;             // button
inline constexpr unsigned kStrKeySide1A = 109;            // key-side frame captions 109..112
inline constexpr unsigned kStrKeySide1B = 110;
inline constexpr unsigned kStrKeySide2A = 111;
inline constexpr unsigned kStrKeySide2B = 112;
inline constexpr unsigned kStrModeLabel = 113;
inline constexpr unsigned kStrSceneLabel = 114;
inline constexpr unsigned kStrDimValueLabel = 115;
inline constexpr unsigned kStrDevicesLabel = 116;
inline constexpr unsigned kStrAddressAll = 117;           // addressing radios
inline constexpr unsigned kStrAddressSingle = 118;
inline constexpr unsigned kStrAddressGroup = 119;
inline constexpr unsigned kStrNoWallSwitchFound = 120;    // message, caption kStrWarningCaption
inline constexpr unsigned kStrNoDongleFound = 121;        // message, caption kStrWarningCaption
inline constexpr unsigned kStrErrorMessage = 122;         // built-in only; nothing asks for it
inline constexpr unsigned kStrWarningCaption = 123;       // caption of every error message
inline constexpr unsigned kStrTransferSucceeded = 124;    // message, caption kStrSuccessCaption
inline constexpr unsigned kStrTransferFailed = 125;       // message, caption kStrWarningCaption
inline constexpr unsigned kStrSuccessCaption = 126;
inline constexpr unsigned kStrReadOutFailed = 127;        // message, caption kStrWarningCaption
inline constexpr unsigned kStrWindowTitle = 128;
inline constexpr unsigned kStrOneRocker = 129;            // rocker-count radios
inline constexpr unsigned kStrTwoRockers = 130;
inline constexpr unsigned kStrStatusDataRead = 131;       // status line texts
inline constexpr unsigned kStrStatusDataTransmitted = 132;
inline constexpr unsigned kStrStatusChangesMade = 133;
inline constexpr unsigned kStrDisconnectCaption = 134;    // confirmation before disconnecting
inline constexpr unsigned kStrDisconnectQuestion = 135;
inline constexpr unsigned kStrExitCaption = 136;          // confirmation before quitting
inline constexpr unsigned kStrExitQuestion = 137;

// Messages of the file commands, all with caption kStrWarningCaption. They are
// patterns for FormatText (i18n/format_text.h), filled in this order:
inline constexpr unsigned kStrFileNotValid = 138;         // %s: full path of the file
inline constexpr unsigned kStrFileOpenFailed = 139;       // %s: full path, %s: cause
inline constexpr unsigned kStrFileSaveFailed = 140;       // %s: full path, %s: cause

// Causes of our own for kStrFileOpenFailed and kStrFileSaveFailed, one sentence each.
inline constexpr unsigned kStrCauseNotFound = 141;
inline constexpr unsigned kStrCauseAccessDenied = 142;
inline constexpr unsigned kStrCauseInUse = 143;
inline constexpr unsigned kStrCausePathTooLong = 144;
inline constexpr unsigned kStrCauseDiskFull = 145;

// The configuration report: the File-menu item that saves one, and the
// report's own words. A report that cannot be written gets kStrFileSaveFailed.
inline constexpr unsigned kStrMenuSaveReport = 146;
inline constexpr unsigned kStrReportTitle = 147;
inline constexpr unsigned kStrReportFollowsSideA = 148;   // a B side that only follows its A side
inline constexpr unsigned kStrReportNotInUse = 149;       // rocker 2 of a one-rocker switch
inline constexpr unsigned kStrReportKeySide = 150;        // table headings 150, 151
inline constexpr unsigned kStrReportSetting = 151;
inline constexpr unsigned kStrReportSource = 152;         // labels of the report's facts 152..154
inline constexpr unsigned kStrReportDate = 153;
inline constexpr unsigned kStrReportVersion = 154;
inline constexpr unsigned kStrReportRawBytes = 155;
inline constexpr unsigned kStrReportSourceDevice = 156;   // %s: switch address, %s: dongle

// Captions of the four key-side frames, indexed 1A, 1B, 2A, 2B.
inline constexpr std::array<unsigned, 4> kStrKeySideCaptions = {kStrKeySide1A, kStrKeySide1B,
                                                                kStrKeySide2A, kStrKeySide2B};

// The causes above, indexed like FileCause (config/file_cause.h); a cause
// past the end has no text of ours and takes the system's.
inline constexpr std::array<unsigned, 5> kStrFileCauses = {kStrCauseNotFound, kStrCauseAccessDenied, kStrCauseInUse,
                                                           kStrCausePathTooLong, kStrCauseDiskFull};

// The console tool's recording and replay of kit calls, and tkr20 doctor.
// Patterns for FormatText, filled in the order the comments give.
inline constexpr unsigned kStrRecordingUnreadable = 500;  // %s: file, %s: why
inline constexpr unsigned kStrRecordingUnwritable = 501;  // %s: file
inline constexpr unsigned kStrReplayMismatch = 502;       // %s: call index, %s: recorded call, %s: this run's call
inline constexpr unsigned kStrReplayRecordingEnded = 503; // stands for the recorded call past the end
inline constexpr unsigned kStrReplayRunEnded = 504;       // stands for this run's call after the end
inline constexpr unsigned kStrReplayNoDongle = 505;       // %s: file

// tkr20 doctor: the status words, then one pattern per check line.
inline constexpr unsigned kStrDoctorOk = 510;
inline constexpr unsigned kStrDoctorWarning = 511;
inline constexpr unsigned kStrDoctorFailure = 512;
// %s: path, %s: kStrDoctorProgramFolder or kStrDoctorSystemFolder
inline constexpr unsigned kStrDoctorKitFound = 520;
inline constexpr unsigned kStrDoctorProgramFolder = 521;
inline constexpr unsigned kStrDoctorSystemFolder = 522;
inline constexpr unsigned kStrDoctorKitMissing = 523;
inline constexpr unsigned kStrDoctorKitVersion = 524;        // %s: version
inline constexpr unsigned kStrDoctorKitNoVersion = 525;
inline constexpr unsigned kStrDoctorKitImage = 526;          // %s: machine
inline constexpr unsigned kStrDoctorKitWrongImage = 527;     // %s: machine
inline constexpr unsigned kStrDoctorKitNoImage = 528;        // %s: what is wrong
inline constexpr unsigned kStrDoctorDriverModule = 530;
inline constexpr unsigned kStrDoctorDriverBuiltIn = 531;
inline constexpr unsigned kStrDoctorDriverMissing = 532;
inline constexpr unsigned kStrDoctorUsbDongle = 533;         // %s: USB path, %s: serial, %s: revision
inline constexpr unsigned kStrDoctorNoUsbDongle = 534;
inline constexpr unsigned kStrDoctorNode = 535;              // %s: node
inline constexpr unsigned kStrDoctorNoNode = 536;            // %s: USB path
inline constexpr unsigned kStrDoctorMayOpen = 537;           // %s: node
inline constexpr unsigned kStrDoctorMayNotOpen = 538;        // %s: node, %s: the causes, joined by "; "
inline constexpr unsigned kStrDoctorNoRule = 539;
inline constexpr unsigned kStrDoctorNotInGroup = 540;        // %s: user, %s: group, %s: group, %s: user
inline constexpr unsigned kStrDoctorNoSeat = 541;
inline constexpr unsigned kStrDoctorRuleNotApplied = 542;    // %s: group, %s: mode, %s: rule file
inline constexpr unsigned kStrDoctorBusy = 543;              // %s: node
inline constexpr unsigned kStrDoctorOpenFailed = 544;        // %s: node, %s: the system's error
// %s: product ID, %s: interface, %s: report size, %s: serial, %s: revision
inline constexpr unsigned kStrDoctorGetInfo = 545;
inline constexpr unsigned kStrDoctorGetInfoFailed = 546;     // %s: node, %s: the system's error
inline constexpr unsigned kStrDoctorGetInfoWrong = 547;      // %s: node, %s: product ID, %s: interface, %s: report size
inline constexpr unsigned kStrDoctorDongle = 550;            // %s: product ID
inline constexpr unsigned kStrDoctorDongleFailed = 551;      // %s: why
inline constexpr unsigned kStrDoctorI2cOn = 552;
inline constexpr unsigned kStrDoctorI2cFailed = 553;         // %s: why
inline constexpr unsigned kStrDoctorScan = 554;              // %s: count
inline constexpr unsigned kStrDoctorScanFailed = 555;        // %s: why
inline constexpr unsigned kStrDoctorBlock = 556;             // %s: address
inline constexpr unsigned kStrDoctorBlockFailed = 557;       // %s: address, %s: why
inline constexpr unsigned kStrDoctorTiming = 558;            // %s: count, %s, %s, %s: milliseconds
inline constexpr unsigned kStrDoctorSkipped = 559;
inline constexpr unsigned kStrDoctorNoDevice = 560;
inline constexpr unsigned kStrDoctorNoTkr20 = 561;

// Every number a language library must answer: kFirstLibraryString to
// kLastString, except kStrErrorMessage.
inline constexpr unsigned kFirstLibraryString = kStrConnect;
inline constexpr unsigned kLastString = kStrReportSourceDevice;

}  // namespace tkr
