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

// --- console tool (tkr20): 200..379 ---
// The console tool's texts: messages, help and warnings, %s places filled in
// order (cli/messages.h).
inline constexpr unsigned kStrCliDescription = 200;
inline constexpr unsigned kStrCliHelpFooter = 201;
inline constexpr unsigned kStrCliHelpHelp = 202;
inline constexpr unsigned kStrCliHelpVersion = 203;
inline constexpr unsigned kStrCliHelpKit = 204;
inline constexpr unsigned kStrCliHelpDongle = 205;
inline constexpr unsigned kStrCliHelpTimeout = 206;
inline constexpr unsigned kStrCliHelpLang = 207;
inline constexpr unsigned kStrCliHelpTrace = 208;
inline constexpr unsigned kStrCliHelpAddress = 209;
inline constexpr unsigned kStrCliHelpJson = 210;
inline constexpr unsigned kStrCliHelpStrict = 211;
inline constexpr unsigned kStrCliHelpLenient = 212;
inline constexpr unsigned kStrCliHelpScan = 213;
inline constexpr unsigned kStrCliHelpRead = 214;
inline constexpr unsigned kStrCliHelpReadOutput = 215;
inline constexpr unsigned kStrCliHelpWrite = 216;
inline constexpr unsigned kStrCliHelpWriteFile = 217;
inline constexpr unsigned kStrCliHelpNoVerify = 218;
inline constexpr unsigned kStrCliHelpDryRun = 219;
inline constexpr unsigned kStrCliHelpShow = 220;
inline constexpr unsigned kStrCliHelpFileOrStdin = 221;
inline constexpr unsigned kStrCliHelpDiff = 222;
inline constexpr unsigned kStrCliHelpDiffA = 223;
inline constexpr unsigned kStrCliHelpDiffB = 224;
inline constexpr unsigned kStrCliHelpSet = 225;
inline constexpr unsigned kStrCliHelpSetFile = 226;
inline constexpr unsigned kStrCliHelpSetEdits = 227;
inline constexpr unsigned kStrCliHelpSetFields = 228;
inline constexpr unsigned kStrCliHelpReport = 229;
inline constexpr unsigned kStrCliHelpReportSource = 230;
inline constexpr unsigned kStrCliHelpReportOutput = 231;
inline constexpr unsigned kStrCliHelpReportFormat = 232;
inline constexpr unsigned kStrCliLabelUsage = 233;
inline constexpr unsigned kStrCliLabelOptions = 234;
inline constexpr unsigned kStrCliLabelPositionals = 235;
inline constexpr unsigned kStrCliLabelRequired = 236;
inline constexpr unsigned kStrCliLabelExcludes = 237;
inline constexpr unsigned kStrCliLabelSubcommand = 238;
inline constexpr unsigned kStrCliLabelNeeds = 239;
inline constexpr unsigned kStrCliLabelOptionGroup = 240;
inline constexpr unsigned kStrCliExitCodes = 241;
inline constexpr unsigned kStrCliExit0 = 242;
inline constexpr unsigned kStrCliExit1 = 243;
inline constexpr unsigned kStrCliExit2 = 244;
inline constexpr unsigned kStrCliExit3 = 245;
inline constexpr unsigned kStrCliExit4 = 246;
inline constexpr unsigned kStrCliExit5 = 247;
inline constexpr unsigned kStrCliExit6 = 248;
inline constexpr unsigned kStrCliExit7 = 249;
inline constexpr unsigned kStrCliExit8 = 250;
inline constexpr unsigned kStrCliSeeHelp = 251;
inline constexpr unsigned kStrCliNoSubcommand = 252;
inline constexpr unsigned kStrCliSubcommandMissing = 253;
inline constexpr unsigned kStrCliNotExpected = 254;
inline constexpr unsigned kStrCliNotUnderstood = 255;
inline constexpr unsigned kStrCliRequired = 256;
inline constexpr unsigned kStrCliExcludes = 257;
inline constexpr unsigned kStrCliNeedsValue = 258;
inline constexpr unsigned kStrCliTooMany = 259;
inline constexpr unsigned kStrCliBadValue = 260;
inline constexpr unsigned kStrCliNotOneOf = 261;
inline constexpr unsigned kStrCliEmptyValue = 262;
inline constexpr unsigned kStrCliBadAddress = 263;
inline constexpr unsigned kStrCliBadTimeout = 264;
inline constexpr unsigned kStrCliBadDongle = 265;
inline constexpr unsigned kStrCliKitOptionOnlyLinux = 266;
inline constexpr unsigned kStrCliOutputFailed = 267;
inline constexpr unsigned kStrCliConfirmationLost = 268;
inline constexpr unsigned kStrCliOutputIsTerminal = 269;
inline constexpr unsigned kStrCliSimCannotStart = 270;
inline constexpr unsigned kStrCliSimNoDongle = 271;
inline constexpr unsigned kStrCliIowkitOnlyWindows = 272;
inline constexpr unsigned kStrCliLinuxOnlyLinux = 273;
inline constexpr unsigned kStrCliNoIowkit = 274;
inline constexpr unsigned kStrCliNoIowarrior = 275;
inline constexpr unsigned kStrCliFaultNoDongle = 276;
inline constexpr unsigned kStrCliFaultNoDriver = 277;
inline constexpr unsigned kStrCliFaultNoPermission = 278;
inline constexpr unsigned kStrCliFaultBusy = 279;
inline constexpr unsigned kStrCliFaultSeveralDongles = 280;
inline constexpr unsigned kStrCliFaultNoSuchDongle = 281;
inline constexpr unsigned kStrCliFaultWrongInterface = 282;
inline constexpr unsigned kStrCliFaultOpenFailed = 283;
inline constexpr unsigned kStrCliFaultTimeout = 284;
inline constexpr unsigned kStrCliFaultUnplugged = 285;
inline constexpr unsigned kStrCliFaultTransfer = 286;
inline constexpr unsigned kStrCliFaultStepWrite = 287;
inline constexpr unsigned kStrCliFaultStepRead = 288;
inline constexpr unsigned kStrCliFaultStepTransfer = 289;
inline constexpr unsigned kStrCliFaultStepOf = 290;
inline constexpr unsigned kStrCliFaultStepOn = 291;
inline constexpr unsigned kStrCliOperationFailed = 292;
inline constexpr unsigned kStrCliStepFailed = 293;
inline constexpr unsigned kStrCliWrongProduct = 294;
inline constexpr unsigned kStrCliWhatI2cMode = 295;
inline constexpr unsigned kStrCliI2cModeFailed = 296;
inline constexpr unsigned kStrCliWhatProbe = 297;
inline constexpr unsigned kStrCliNoDeviceAt = 298;
inline constexpr unsigned kStrCliWhatScan = 299;
inline constexpr unsigned kStrCliNoDeviceOnBus = 300;
inline constexpr unsigned kStrCliWhatType = 301;
inline constexpr unsigned kStrCliNotTkr20 = 302;
inline constexpr unsigned kStrCliSeveralSwitchesRefused = 303;
inline constexpr unsigned kStrCliSeveralSwitchesLowest = 304;
inline constexpr unsigned kStrCliWhatRead = 305;
inline constexpr unsigned kStrCliWhatWrite = 306;
inline constexpr unsigned kStrCliResultCode = 307;
inline constexpr unsigned kStrCliResultShortRead = 308;
inline constexpr unsigned kStrCliResultShortWrite = 309;
inline constexpr unsigned kStrCliResultI2cError = 310;
inline constexpr unsigned kStrCliResultNothingDone = 311;
inline constexpr unsigned kStrCliResultUnknown = 312;
inline constexpr unsigned kStrCliStepReason = 313;
inline constexpr unsigned kStrCliReasonShortWrite = 314;
inline constexpr unsigned kStrCliReasonNoReply = 315;
inline constexpr unsigned kStrCliReasonShortRead = 316;
inline constexpr unsigned kStrCliReasonI2cError = 317;
inline constexpr unsigned kStrCliSeveralDonglesListed = 318;
inline constexpr unsigned kStrCliScanning = 319;
inline constexpr unsigned kStrCliNoTypeGiven = 320;
inline constexpr unsigned kStrCliNoTkr20SomeUntyped = 321;
inline constexpr unsigned kStrCliNoTkr20OnlyOthers = 322;
inline constexpr unsigned kStrCliStandardInput = 323;
inline constexpr unsigned kStrCliStandardInputFailed = 324;
inline constexpr unsigned kStrCliFileRefused = 325;
inline constexpr unsigned kStrCliRefusalNotText = 326;
inline constexpr unsigned kStrCliRefusalNoSecondValue = 327;
inline constexpr unsigned kStrCliRemakeFileWindow = 328;
inline constexpr unsigned kStrCliRemakeFileTool = 329;
inline constexpr unsigned kStrCliFileCannotRead = 330;
inline constexpr unsigned kStrCliFileCannotWrite = 331;
inline constexpr unsigned kStrCliLenientWarning = 332;
inline constexpr unsigned kStrCliLenientNotHex = 333;
inline constexpr unsigned kStrCliLenientStrayText = 334;
inline constexpr unsigned kStrCliLenientShortLine = 335;
inline constexpr unsigned kStrCliLenientMissingLines = 336;
inline constexpr unsigned kStrCliLenientExtraLines = 337;
inline constexpr unsigned kStrCliLenientRefusal = 338;
inline constexpr unsigned kStrCliStrictRefusal = 339;
inline constexpr unsigned kStrCliFieldRockerByte = 340;
inline constexpr unsigned kStrCliFieldKeySide = 341;
inline constexpr unsigned kStrCliFieldSlot = 342;
inline constexpr unsigned kStrCliFieldAddressByte = 343;
inline constexpr unsigned kStrCliFieldFunctionByte = 344;
inline constexpr unsigned kStrCliVerifying = 345;
inline constexpr unsigned kStrCliVerifyMismatch = 346;
inline constexpr unsigned kStrCliWouldChange = 347;
inline constexpr unsigned kStrCliWouldChangeNothing = 348;
inline constexpr unsigned kStrCliWritten = 349;
inline constexpr unsigned kStrCliWrittenVerified = 350;
inline constexpr unsigned kStrCliSetNoField = 351;
inline constexpr unsigned kStrCliSetNoFieldOrSide = 352;
inline constexpr unsigned kStrCliSetFieldTwice = 353;
inline constexpr unsigned kStrCliSetNoFields = 354;
inline constexpr unsigned kStrCliSetNeedsSide = 355;
inline constexpr unsigned kStrCliSetSideNotInUse = 356;
inline constexpr unsigned kStrCliSetFollowsA = 357;
inline constexpr unsigned kStrCliSetModeNotOffered = 358;
inline constexpr unsigned kStrCliSetNoScene = 359;
inline constexpr unsigned kStrCliSetSceneRange = 360;
inline constexpr unsigned kStrCliSetLevelRange = 361;
inline constexpr unsigned kStrCliSetAddressRange = 362;
inline constexpr unsigned kStrCliSetNoSuchMode = 363;
inline constexpr unsigned kStrCliSetSceneNumber = 364;
inline constexpr unsigned kStrCliSetLevelNumber = 365;
inline constexpr unsigned kStrCliSetLevelMode = 366;
inline constexpr unsigned kStrCliSetAddressForm = 367;
inline constexpr unsigned kStrCliSetRockersRange = 368;
inline constexpr unsigned kStrCliSetNotStdin = 369;
inline constexpr unsigned kStrCliSetUnchanged = 370;
inline constexpr unsigned kStrCliReportFormatNeeded = 371;
inline constexpr unsigned kStrCliReportExtension = 372;
inline constexpr unsigned kStrCliReportCannotWrite = 373;
inline constexpr unsigned kFirstConsoleString = 200;
inline constexpr unsigned kLastConsoleString = 373;
// --- end of the console tool's texts ---

// Every number a language library must answer: each block, first to last,
// except kStrErrorMessage. Each part of the program adds its own block.
struct StringBlock {
  unsigned first;
  unsigned last;
};
inline constexpr StringBlock kLibraryStringBlocks[] = {
    {kStrConnect, kStrReportSourceDevice},
    {kFirstConsoleString, kLastConsoleString},
};

}  // namespace tkr
