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
inline constexpr unsigned kStrCauseNotAFile = 380;
inline constexpr unsigned kStrCauseBrokenLink = 381;
inline constexpr unsigned kStrCauseTooLarge = 650;  // of the inputs' block 650..699, below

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
inline constexpr std::array<unsigned, 8> kStrFileCauses = {
    kStrCauseNotFound, kStrCauseAccessDenied, kStrCauseInUse,    kStrCausePathTooLong,
    kStrCauseDiskFull, kStrCauseNotAFile,     kStrCauseBrokenLink, kStrCauseTooLarge};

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
inline constexpr unsigned kStrCliLabelSubcommands = 241;
inline constexpr unsigned kStrCliExitCodes = 242;
inline constexpr unsigned kStrCliExit0 = 243;
inline constexpr unsigned kStrCliExit1 = 244;
inline constexpr unsigned kStrCliExit2 = 245;
inline constexpr unsigned kStrCliExit3 = 246;
inline constexpr unsigned kStrCliExit4 = 247;
inline constexpr unsigned kStrCliExit5 = 248;
inline constexpr unsigned kStrCliExit6 = 249;
inline constexpr unsigned kStrCliExit7 = 250;
inline constexpr unsigned kStrCliExit8 = 251;
inline constexpr unsigned kStrCliSeeHelp = 252;
inline constexpr unsigned kStrCliNoSubcommand = 253;
inline constexpr unsigned kStrCliSubcommandMissing = 254;
inline constexpr unsigned kStrCliNotExpected = 255;
inline constexpr unsigned kStrCliNotUnderstood = 256;
inline constexpr unsigned kStrCliRequired = 257;
inline constexpr unsigned kStrCliExcludes = 258;
inline constexpr unsigned kStrCliNeedsValue = 259;
inline constexpr unsigned kStrCliTooMany = 260;
inline constexpr unsigned kStrCliBadValue = 261;
inline constexpr unsigned kStrCliNotOneOf = 262;
inline constexpr unsigned kStrCliEmptyValue = 263;
inline constexpr unsigned kStrCliBadAddress = 264;
inline constexpr unsigned kStrCliBadTimeout = 265;
inline constexpr unsigned kStrCliBadDongle = 266;
inline constexpr unsigned kStrCliKitOptionOnlyLinux = 267;
inline constexpr unsigned kStrCliOutputFailed = 268;
inline constexpr unsigned kStrCliConfirmationLost = 269;
inline constexpr unsigned kStrCliOutputIsTerminal = 270;
inline constexpr unsigned kStrCliSimCannotStart = 271;
inline constexpr unsigned kStrCliSimNoDongle = 272;
inline constexpr unsigned kStrCliIowkitOnlyWindows = 273;
inline constexpr unsigned kStrCliLinuxOnlyLinux = 274;
inline constexpr unsigned kStrCliNoIowkit = 275;
inline constexpr unsigned kStrCliNoIowarrior = 276;
inline constexpr unsigned kStrCliFaultNoDongle = 277;
inline constexpr unsigned kStrCliFaultNoDriver = 278;
inline constexpr unsigned kStrCliFaultNoPermission = 279;
inline constexpr unsigned kStrCliFaultBusy = 280;
inline constexpr unsigned kStrCliFaultSeveralDongles = 281;
inline constexpr unsigned kStrCliFaultNoSuchDongle = 282;
inline constexpr unsigned kStrCliFaultWrongInterface = 283;
inline constexpr unsigned kStrCliFaultOpenFailed = 284;
inline constexpr unsigned kStrCliFaultTimeout = 285;
inline constexpr unsigned kStrCliFaultUnplugged = 286;
inline constexpr unsigned kStrCliFaultTransfer = 287;
inline constexpr unsigned kStrCliFaultStepWrite = 288;
inline constexpr unsigned kStrCliFaultStepRead = 289;
inline constexpr unsigned kStrCliFaultStepTransfer = 290;
inline constexpr unsigned kStrCliFaultStepOf = 291;
inline constexpr unsigned kStrCliFaultStepOn = 292;
inline constexpr unsigned kStrCliOperationFailed = 293;
inline constexpr unsigned kStrCliStepFailed = 294;
inline constexpr unsigned kStrCliWrongProduct = 295;
inline constexpr unsigned kStrCliWhatI2cMode = 296;
inline constexpr unsigned kStrCliI2cModeFailed = 297;
inline constexpr unsigned kStrCliWhatProbe = 298;
inline constexpr unsigned kStrCliNoDeviceAt = 299;
inline constexpr unsigned kStrCliWhatScan = 300;
inline constexpr unsigned kStrCliNoDeviceOnBus = 301;
inline constexpr unsigned kStrCliWhatType = 302;
inline constexpr unsigned kStrCliNotTkr20 = 303;
inline constexpr unsigned kStrCliSeveralSwitchesRefused = 304;
inline constexpr unsigned kStrCliSeveralSwitchesLowest = 305;
inline constexpr unsigned kStrCliWhatRead = 306;
inline constexpr unsigned kStrCliWhatWrite = 307;
inline constexpr unsigned kStrCliResultCode = 308;
inline constexpr unsigned kStrCliResultShortRead = 309;
inline constexpr unsigned kStrCliResultShortWrite = 310;
inline constexpr unsigned kStrCliResultI2cError = 311;
inline constexpr unsigned kStrCliResultNothingDone = 312;
inline constexpr unsigned kStrCliResultUnknown = 313;
inline constexpr unsigned kStrCliStepReason = 314;
inline constexpr unsigned kStrCliReasonShortWrite = 315;
inline constexpr unsigned kStrCliReasonNoReply = 316;
inline constexpr unsigned kStrCliReasonShortRead = 317;
inline constexpr unsigned kStrCliReasonI2cError = 318;
inline constexpr unsigned kStrCliSeveralDonglesListed = 319;
inline constexpr unsigned kStrCliScanning = 320;
inline constexpr unsigned kStrCliNoTypeGiven = 321;
inline constexpr unsigned kStrCliNoTkr20SomeUntyped = 322;
inline constexpr unsigned kStrCliNoTkr20OnlyOthers = 323;
inline constexpr unsigned kStrCliStandardInput = 324;
inline constexpr unsigned kStrCliStandardInputFailed = 325;
inline constexpr unsigned kStrCliFileRefused = 326;
inline constexpr unsigned kStrCliRefusalNotText = 327;
inline constexpr unsigned kStrCliRefusalNoSecondValue = 328;
inline constexpr unsigned kStrCliRemakeFileWindow = 329;
inline constexpr unsigned kStrCliRemakeFileTool = 330;
inline constexpr unsigned kStrCliFileCannotRead = 331;
inline constexpr unsigned kStrCliFileCannotWrite = 332;
inline constexpr unsigned kStrCliLenientWarning = 333;
inline constexpr unsigned kStrCliLenientNotHex = 334;
inline constexpr unsigned kStrCliLenientStrayText = 335;
inline constexpr unsigned kStrCliLenientShortLine = 336;
inline constexpr unsigned kStrCliLenientMissingLines = 337;
inline constexpr unsigned kStrCliLenientExtraLines = 338;
inline constexpr unsigned kStrCliLenientRefusal = 339;
inline constexpr unsigned kStrCliStrictRefusal = 340;
inline constexpr unsigned kStrCliFieldRockerByte = 341;
inline constexpr unsigned kStrCliFieldKeySide = 342;
inline constexpr unsigned kStrCliFieldSlot = 343;
inline constexpr unsigned kStrCliFieldAddressByte = 344;
inline constexpr unsigned kStrCliFieldFunctionByte = 345;
inline constexpr unsigned kStrCliVerifying = 346;
inline constexpr unsigned kStrCliVerifyMismatch = 347;
inline constexpr unsigned kStrCliWouldChange = 348;
inline constexpr unsigned kStrCliWouldChangeNothing = 349;
inline constexpr unsigned kStrCliWritten = 350;
inline constexpr unsigned kStrCliWrittenVerified = 351;
inline constexpr unsigned kStrCliSetNoField = 352;
inline constexpr unsigned kStrCliSetNoFieldOrSide = 353;
inline constexpr unsigned kStrCliSetFieldTwice = 354;
inline constexpr unsigned kStrCliSetNoFields = 355;
inline constexpr unsigned kStrCliSetNeedsSide = 356;
inline constexpr unsigned kStrCliSetSideNotInUse = 357;
inline constexpr unsigned kStrCliSetFollowsA = 358;
inline constexpr unsigned kStrCliSetModeNotOffered = 359;
inline constexpr unsigned kStrCliSetNoScene = 360;
inline constexpr unsigned kStrCliSetSceneRange = 361;
inline constexpr unsigned kStrCliSetLevelRange = 362;
inline constexpr unsigned kStrCliSetAddressRange = 363;
inline constexpr unsigned kStrCliSetNoSuchMode = 364;
inline constexpr unsigned kStrCliSetSceneNumber = 365;
inline constexpr unsigned kStrCliSetLevelNumber = 366;
inline constexpr unsigned kStrCliSetLevelMode = 367;
inline constexpr unsigned kStrCliSetAddressForm = 368;
inline constexpr unsigned kStrCliSetRockersRange = 369;
inline constexpr unsigned kStrCliSetNotStdin = 370;
inline constexpr unsigned kStrCliSetUnchanged = 371;
inline constexpr unsigned kStrCliReportFormatNeeded = 372;
inline constexpr unsigned kStrCliReportExtension = 373;
inline constexpr unsigned kStrCliReportCannotWrite = 374;
inline constexpr unsigned kFirstConsoleString = 200;
inline constexpr unsigned kLastConsoleString = 374;
// --- end of the console tool's texts ---

// --- console tool, commissioning a building: 400..499 ---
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
inline constexpr unsigned kStrCliHelpReportJournal = 431;
inline constexpr unsigned kStrCliPlanNoLocation = 432;  // %s: the plan, %s: the location
inline constexpr unsigned kStrCliPlanExists = 433;
inline constexpr unsigned kStrCliPlanCannotWrite = 434;
inline constexpr unsigned kStrCliPlanCannotRead = 435;
inline constexpr unsigned kStrCliPlanRefused = 436;
// What is wrong with a plan (provision/plan.h), as the reader says it; the
// place first: 437 row and column, 438 the row alone; %s the message last.
inline constexpr unsigned kStrPlanAtRowColumn = 437;  // %s: row, %s: column, %s: what is wrong
inline constexpr unsigned kStrPlanAtRow = 438;        // %s: row, %s: what is wrong
inline constexpr unsigned kStrPlanUnknownColumn = 439;     // %s: the heading
inline constexpr unsigned kStrPlanColumnTwice = 440;       // %s: the heading
inline constexpr unsigned kStrPlanNoLocationColumn = 441;
inline constexpr unsigned kStrPlanTooManyCells = 442;      // %s: cells of the row, %s: headings
inline constexpr unsigned kStrPlanEmptyLocation = 443;
inline constexpr unsigned kStrPlanFileAndSettings = 444;
inline constexpr unsigned kStrPlanOtherSide = 445;         // %s: the side the cell names, %s: the column's side
inline constexpr unsigned kStrPlanEmpty = 446;
inline constexpr unsigned kStrPlanOpenQuote = 447;
inline constexpr unsigned kStrPlanDuplicateLocation = 448;  // %s: the location, %s: the row it is in already
inline constexpr unsigned kStrPlanNoRows = 449;
inline constexpr unsigned kStrPlanStarterNote = 450;  // the note of a starter plan's example row
// The station's result after a failure, with the step: 451 "failed (%s)",
// the steps 452..456 indexed like provision::Step.
inline constexpr unsigned kStrResultFailedAt = 451;
inline constexpr unsigned kStrStepDetect = 452;
inline constexpr unsigned kStrStepType = 453;
inline constexpr unsigned kStrStepRead = 454;
inline constexpr unsigned kStrStepWrite = 455;
inline constexpr unsigned kStrStepVerify = 456;
inline constexpr unsigned kStrCliAuditReadFailed = 457;    // %s: location, %s: step, %s: advice
inline constexpr unsigned kStrCliJournalCannotRead = 458;  // %s: journal, %s: cause
inline constexpr unsigned kStrCliJournalCannotWrite = 459; // %s: journal
inline constexpr unsigned kStrCliPlanChooseRow = 460;
inline constexpr unsigned kStrCliRowNeedsPlan = 461;       // %s: the option, %s: the file
inline constexpr unsigned kStrCliOnlyWithLoop = 462;       // %s: the option
inline constexpr unsigned kStrCliAuditNeedsLocation = 463;
inline constexpr unsigned kStrCliBadCount = 464;           // %s: the value given
inline constexpr unsigned kStrCliReportPlanOutput = 465;   // %s: the output named
// Help of plan, plan check, plan new, provision and audit.
inline constexpr unsigned kStrCliHelpPlan = 466;
inline constexpr unsigned kStrCliHelpPlanCheck = 467;
inline constexpr unsigned kStrCliHelpPlanFile = 468;
inline constexpr unsigned kStrCliHelpPlanJournal = 469;
inline constexpr unsigned kStrCliHelpPlanNew = 470;
inline constexpr unsigned kStrCliHelpPlanNewFile = 471;
inline constexpr unsigned kStrCliHelpPlanFrom = 472;
inline constexpr unsigned kStrCliHelpProvision = 473;
inline constexpr unsigned kStrCliHelpStationSource = 474;
inline constexpr unsigned kStrCliHelpProvisionLocation = 475;
inline constexpr unsigned kStrCliHelpNext = 476;
inline constexpr unsigned kStrCliHelpProvisionLoop = 477;
inline constexpr unsigned kStrCliHelpCount = 478;
inline constexpr unsigned kStrCliHelpStopOnFailure = 479;
inline constexpr unsigned kStrCliHelpProvisionJournal = 480;
inline constexpr unsigned kStrCliHelpEvents = 481;
inline constexpr unsigned kStrCliHelpAudit = 482;
inline constexpr unsigned kStrCliHelpAuditLocation = 483;
inline constexpr unsigned kStrCliHelpAuditLoop = 484;
inline constexpr unsigned kStrCliHelpPlanLenient = 485;
inline constexpr unsigned kStrPlanSummaryOne = 486;  // kStrPlanSummary for a plan of one location
inline constexpr unsigned kFirstStationString = kStrStationWaiting;
inline constexpr unsigned kLastStationString = kStrPlanSummaryOne;

// The steps' names, indexed like provision::Step: detect, type, read, write, verify.
inline constexpr std::array<unsigned, 5> kStrSteps = {kStrStepDetect, kStrStepType, kStrStepRead, kStrStepWrite,
                                                      kStrStepVerify};

// --- console tool, Linux kit faults: 600.. ---
inline constexpr unsigned kStrCliFaultDriverRefused = 600;
inline constexpr unsigned kStrCliFaultNodeMissing = 601;

// The console tool's recording and replay of kit calls, and tkr20 doctor.
// Patterns for FormatText, filled in the order the comments give.
inline constexpr unsigned kStrRecordingUnreadable = 500;  // %s: file, %s: why
inline constexpr unsigned kStrRecordingUnwritable = 501;  // %s: file
inline constexpr unsigned kStrReplayMismatch = 502;       // %s: call index, %s: recorded call, %s: this run's call
inline constexpr unsigned kStrReplayRecordingEnded = 503; // stands for the recorded call past the end
inline constexpr unsigned kStrReplayRunEnded = 504;       // stands for this run's call after the end
inline constexpr unsigned kStrReplayNoDongle = 505;       // %s: file
inline constexpr unsigned kStrCliHelpRecord = 506;        // --record's help
inline constexpr unsigned kStrCliHelpDoctor = 507;        // doctor's help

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

// The plan reader's faults of text and place (provision/plan.h), 810..813.
inline constexpr unsigned kStrPlanBrokenUtf16 = 810;        // %s: the byte at which it breaks
inline constexpr unsigned kStrPlanCellWithoutHeading = 811; // %s: the header's row
inline constexpr unsigned kStrPlanLocationControl = 812;    // %s: the character, as U+XXXX
// %s: the location, %s: the row it is in already, %s: its spelling there
inline constexpr unsigned kStrPlanDuplicateLocationCase = 813;
// tkr20 doctor: the Linux access advice, the Windows library and dongle count
inline constexpr unsigned kStrDoctorDriverNotYet = 760;
inline constexpr unsigned kStrDoctorNoNodeDriverLoaded = 761;  // %s: USB path
inline constexpr unsigned kStrDoctorInterface0Only = 762;    // %s: USB path, %s: node of interface 0
inline constexpr unsigned kStrDoctorNodeGone = 763;          // %s: node
inline constexpr unsigned kStrDoctorSeatNotGranted = 764;    // %s: group, %s: mode
inline constexpr unsigned kStrDoctorRuleGrantsNone = 765;    // %s: rule file
inline constexpr unsigned kStrDoctorNoSuchGroup = 766;       // %s: group, %s: rule file, %s: group
inline constexpr unsigned kStrDoctorMayOpenAsRoot = 767;     // %s: node
inline constexpr unsigned kStrDoctorRefusedDespiteRule = 768;  // %s: group, %s: mode, %s: group
inline constexpr unsigned kStrDoctorKitLacksOrdinals = 770;  // %s: the missing ordinals
inline constexpr unsigned kStrDoctorKitOrdinals = 771;
inline constexpr unsigned kStrDoctorKitPassedOver = 772;     // %s: path, %s: machine
inline constexpr unsigned kStrDoctorDongles = 773;           // %s: count, %s: each dongle's product ID
inline constexpr unsigned kStrDoctorSeveralDongles = 774;    // %s: count, %s: each dongle's product ID
inline constexpr unsigned kStrDoctorDongleCountUnknown = 775;
// The journal of a run that writes switches (602-649; 600 and 601 were taken before).
inline constexpr unsigned kStrJournalForeign = 602;         // %s: the file, %s: its first line
inline constexpr unsigned kStrJournalSameFile = 603;        // %s: the journal, %s: the file it is (the plan, ...)
inline constexpr unsigned kStrJournalInUseBy = 604;         // %s: the journal, %s: the other run's process
inline constexpr unsigned kStrJournalInUse = 605;           // %s: the journal
inline constexpr unsigned kStrJournalCannotOpen = 606;      // %s: the journal, %s: cause
inline constexpr unsigned kStrJournalLineLost = 607;        // %s: address, %s: result, %s: journal, %s: cause
inline constexpr unsigned kStrJournalLineDamaged = 608;     // %s: the journal, %s: the line number
inline constexpr unsigned kStrResultConfiguredAs = 609;     // %s: the location the switch already has
inline constexpr unsigned kStrStoppedAfterWork = 610;
inline constexpr unsigned kStrJournalSamePlan = 611;        // %s: the plan
inline constexpr unsigned kStrJournalSameTkr = 612;         // %s: the .tkr file
inline constexpr unsigned kStrJournalSameNamed = 613;       // %s: the file, %s: the plan's row

// --- texts of the console tool and the core's refusals, in the user's words: 700..759 ---
// The steps of the device link as messages name them: mode, select, write, read, probe.
inline constexpr unsigned kStrCliStepMode = 700;
inline constexpr unsigned kStrCliStepSelect = 701;
inline constexpr unsigned kStrCliStepWrite = 702;
inline constexpr unsigned kStrCliStepRead = 703;
inline constexpr unsigned kStrCliStepProbe = 704;
// The simulator's set-up errors; 705 %s: statement number, %s: what is wrong.
inline constexpr unsigned kStrSimAtStatement = 705;
inline constexpr unsigned kStrSimNeedsAddress = 706;
inline constexpr unsigned kStrSimNeedsValue = 707;  // %s: the word
inline constexpr unsigned kStrSimBadType = 708;
inline constexpr unsigned kStrSimBadMemory = 709;
inline constexpr unsigned kStrSimUnknownWord = 710;  // %s: the word
inline constexpr unsigned kStrSimTwoAtOneAddress = 711;
inline constexpr unsigned kStrSimFaultSyntax = 712;
inline constexpr unsigned kStrSimFaultKind = 713;
inline constexpr unsigned kStrSimAtSyntax = 714;
inline constexpr unsigned kStrSimAfterSyntax = 715;
inline constexpr unsigned kStrSimUnplugOnlyAddress = 716;
inline constexpr unsigned kStrSimCannotUse = 717;  // %s: the statement
inline constexpr unsigned kStrSimFileUnreadable = 718;  // %s: the file
inline constexpr unsigned kStrReportPageOf = 719;  // foot of a printed page; %s: its number, %s: the count
inline constexpr unsigned kFirstWordingString = kStrCliStepMode;
inline constexpr unsigned kLastWordingString = kStrReportPageOf;

// --- inputs: files taken whole, standard input, recordings: 650..699 ---
// (650, kStrCauseTooLarge, stands with the other causes above.)
inline constexpr unsigned kStrCliStandardInputTooLarge = 651;  // %s: the bound in bytes
// Why a recording cannot be read (device/recording.h), filled as the comments say.
inline constexpr unsigned kStrRecordingEmpty = 652;
inline constexpr unsigned kStrRecordingLine = 653;        // %s: line, %s: what is wrong there
inline constexpr unsigned kStrRecordingField = 654;       // %s: line, %s: field, %s: what is wrong with it
inline constexpr unsigned kStrRecordingNotJson = 655;
inline constexpr unsigned kStrRecordingNotRecording = 656;
inline constexpr unsigned kStrRecordingMissing = 657;
inline constexpr unsigned kStrRecordingNotNumber = 658;
inline constexpr unsigned kStrRecordingNotText = 659;
inline constexpr unsigned kStrRecordingNotHex = 660;
inline constexpr unsigned kStrRecordingUnknownFunction = 661;  // %s: the function named
inline constexpr unsigned kStrRecordingSchema = 662;           // %s: the schema found, %s: the one read
inline constexpr unsigned kStrRecordingShortReceived = 663;    // %s: bytes held, %s: result
inline constexpr unsigned kStrRecordingWriteFailed = 664;      // %s: file, %s: cause
inline constexpr unsigned kStrRecordingCannotOpen = 665;       // %s: file, %s: cause
inline constexpr unsigned kStrRecordingNotANumber = 666;       // productId: %s: the text
inline constexpr unsigned kStrRecordingCannotWrite = 667;      // %s: file, %s: cause

// Polish of the console's messages.
inline constexpr unsigned kStrCliReportToTerminal = 950;  // %s: svg or html
inline constexpr unsigned kStrCliHelpNotWith = 951;       // %s: options an option excludes

// Every number a language library must answer: each block, first to last,
// except kStrErrorMessage. Each part of the program adds its own block.
struct StringBlock {
  unsigned first;
  unsigned last;
};
inline constexpr StringBlock kLibraryStringBlocks[] = {
    {kStrConnect, kStrReportSourceDevice},
    {kFirstConsoleString, kLastConsoleString},
    {kStrCauseNotAFile, kStrCauseBrokenLink},
    {kFirstStationString, kLastStationString},
    {kStrCliFaultDriverRefused, kStrCliFaultNodeMissing},
    {kStrRecordingUnreadable, kStrCliHelpDoctor},
    {kStrDoctorOk, kStrDoctorFailure},
    {kStrDoctorKitFound, kStrDoctorKitNoImage},
    {kStrDoctorDriverModule, kStrDoctorGetInfoWrong},
    {kStrPlanBrokenUtf16, kStrPlanDuplicateLocationCase},
    {kStrDoctorDongle, kStrDoctorSkipped},
    {kStrDoctorDriverNotYet, kStrDoctorRefusedDespiteRule},
    {kStrDoctorKitLacksOrdinals, kStrDoctorDongleCountUnknown},
    {kStrJournalForeign, kStrJournalSameNamed},
    {kFirstWordingString, kLastWordingString},
    {kStrCauseTooLarge, kStrRecordingCannotWrite},
    {kStrCliReportToTerminal, kStrCliHelpNotWith},
};

}  // namespace tkr
