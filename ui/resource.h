// Resource and control numbers of the executable (shared by the resource
// script and the code). Plain #defines so the resource compiler reads them too.
#pragma once

// Dialog templates
#define IDD_ABOUTBOX                    100
#define IDD_TKR20KONFIGURATOR_DIALOG    102

// Icons, bitmaps, menus
#define IDR_MAINFRAME                   128
#define IDR_MENU_GERMAN                 129
#define IDI_FAILED                      131
#define IDI_OK                          132
#define IDB_POWER                       134
#define IDB_LOGO                        135
#define IDR_MENU_ENGLISH                135
#define IDI_STATUS_CHANGED              140
#define IDI_STATUS_ERROR                141
#define IDI_STATUS_OK                   142
#define IDI_STATUS_WARNING              143

// System-menu command of the About entry
#define IDM_ABOUTBOX                    0x0010

// Menu commands
#define ID_LANGUAGE_GERMAN              32771
#define ID_LANGUAGE_ENGLISH             32772
#define ID_FILE_OPEN_CONFIGURATION      32773
#define ID_FILE_SAVE_CONFIGURATION      32774
#define ID_FILE_EXIT                    32775
#define ID_HELP_ABOUT                   32779

// Controls of the main dialog outside the key-side panels
#define IDC_CONNECT                     1011
#define IDC_DISCONNECT                  1012
#define IDC_TRANSMIT                    1013
#define IDC_READ_OUT                    1014
#define IDC_DONGLE_ICON                 1041
#define IDC_SWITCH_ICON                 1042
#define IDC_DONGLE_LABEL                1043
#define IDC_SWITCH_LABEL                1044
#define IDC_CONNECTION_GROUP            1059
#define IDC_TWO_ROCKERS                 1066
#define IDC_ONE_ROCKER                  1067
#define IDC_STATUS_ICON                 1068
#define IDC_STATUS_TEXT                 1069
#define IDC_ROCKER1_FRAME               1070
#define IDC_ROCKER2_FRAME               1071
#define IDC_ROCKER_COUNT_FRAME          1072

// The About dialog's link control
#define IDC_ABOUT_LINK                  1067

// The key-side panels' controls are listed per kind in ui/panel_ids.h.
