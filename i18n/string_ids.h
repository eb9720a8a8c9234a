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

// Commissioning a building (plans, the station, the journal, the building
// report): texts of the console tool, in the tables like the window's.
inline constexpr unsigned kStrStationWaiting = 400;  // waiting line of the station; %s: the location or file it waits for
inline constexpr unsigned kStrResultVerified = 401;  // result words of one switch, 401..403
inline constexpr unsigned kStrResultUnchanged = 402;
inline constexpr unsigned kStrResultFailed = 403;
inline constexpr unsigned kStrStationTwoSwitches = 404;  // %s: the addresses that answered
inline constexpr unsigned kStrAdviceDetect = 405;  // what to do after a failure, by step: 405 detect, 406 type (%s: the type), 407 read or write, 408 verify
inline constexpr unsigned kStrAdviceType = 406;
inline constexpr unsigned kStrAdviceTransfer = 407;
inline constexpr unsigned kStrAdviceVerify = 408;
inline constexpr unsigned kStrAdviceAddress = 409;  // %s: the address probed
inline constexpr unsigned kStrStationStopped = 410;  // the loop's last line: 410 interrupted, 411 count reached, 412 plan done
inline constexpr unsigned kStrStationCountReached = 411;
inline constexpr unsigned kStrStationPlanDone = 412;
inline constexpr unsigned kStrStateOpen = 413;  // states of a location, indexed like LocationState: open, done, failed, changed
inline constexpr unsigned kStrStateDone = 414;
inline constexpr unsigned kStrStateFailed = 415;
inline constexpr unsigned kStrStateChanged = 416;
inline constexpr unsigned kStrJournalTorn = 417;  // journal warnings; %s: the journal file
inline constexpr unsigned kStrJournalDamaged = 418;  // %s: the journal file, %s: the line number
inline constexpr unsigned kStrAuditEqual = 419;  // audit results
inline constexpr unsigned kStrAuditDifferent = 420;
inline constexpr unsigned kStrBuildingTitle = 421;  // building report: title of the summary page, then its column headings 421..425
inline constexpr unsigned kStrColumnLocation = 422;
inline constexpr unsigned kStrColumnConfiguration = 423;
inline constexpr unsigned kStrColumnState = 424;
inline constexpr unsigned kStrColumnTime = 425;
inline constexpr unsigned kStrColumnVerified = 426;
inline constexpr unsigned kStrYes = 427;  // yes and no in a table
inline constexpr unsigned kStrNo = 428;
inline constexpr unsigned kStrPlanSummary = 429;  // plan check's last line; %s: locations, %s: done
inline constexpr unsigned kStrSettingsWord = 430;  // a configuration made by setting columns
inline constexpr unsigned kFirstStationString = kStrStationWaiting;
inline constexpr unsigned kLastStationString = kStrSettingsWord;

// Every number a language library must answer: the blocks below, except
// kStrErrorMessage.
inline constexpr unsigned kFirstLibraryString = kStrConnect;
inline constexpr unsigned kLastString = kStrReportSourceDevice;
struct StringRange {
  unsigned first;
  unsigned last;
};
inline constexpr std::array<StringRange, 2> kLibraryStringRanges = {
    {{kFirstLibraryString, kLastString}, {kFirstStationString, kLastStationString}}};

}  // namespace tkr
