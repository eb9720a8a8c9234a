// Resource and control numbers of the executable (shared by the resource
// script and the code). Plain #defines so the resource compiler reads them too.
#pragma once

// Dialog templates
#define IDD_ABOUTBOX                    100
#define IDD_TKR20KONFIGURATOR_DIALOG    102
#define IDD_COMMISSIONING               104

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
#define ID_FILE_SAVE_REPORT             32780
#define ID_FILE_COMMISSIONING           32781
#define ID_HELP_CHECK_HARDWARE          32782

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

// The hardware check offered in the status line after a failed connect or read-out
#define IDC_CHECK_OFFER                 1451

// The About dialog's link control
#define IDC_ABOUT_LINK                  1067

// The hardware check window (? > "Hardware prüfen…"); Close is IDCANCEL
#define IDD_HARDWARE_CHECK              106
#define IDC_CHECK_LIST                  1401
#define IDC_CHECK_VERDICT               1402
#define IDC_CHECK_AGAIN                 1403
#define IDC_CHECK_COPY                  1404
#define IDC_CHECK_SAVE_RECORDING        1405

// Controls of the four key-side panels, one line per kind in key-side order
// (1A, 1B, 2A, 2B); ui/panel_ids.h gathers each kind into a table.
#define IDC_FRAME_1A                    1049
#define IDC_FRAME_1B                    1050
#define IDC_FRAME_2A                    1051
#define IDC_FRAME_2B                    1052
#define IDC_MODE_LABEL_1A               1045
#define IDC_MODE_LABEL_1B               1060
#define IDC_MODE_LABEL_2A               1061
#define IDC_MODE_LABEL_2B               1062
#define IDC_MODE_LIST_1A                1000
#define IDC_MODE_LIST_1B                1009
#define IDC_MODE_LIST_2A                1023
#define IDC_MODE_LIST_2B                1032
#define IDC_SCENE_LABEL_1A              1046
#define IDC_SCENE_LABEL_1B              1063
#define IDC_SCENE_LABEL_2A              1064
#define IDC_SCENE_LABEL_2B              1065
#define IDC_SCENE_LIST_1A               1001
#define IDC_SCENE_LIST_1B               1010
#define IDC_SCENE_LIST_2A               1024
#define IDC_SCENE_LIST_2B               1033
#define IDC_VALUE_LABEL_1A              1047
#define IDC_VALUE_LABEL_1B              1055
#define IDC_VALUE_LABEL_2A              1053
#define IDC_VALUE_LABEL_2B              1054
#define IDC_SLIDER_1A                   1002
#define IDC_SLIDER_1B                   1016
#define IDC_SLIDER_2A                   1025
#define IDC_SLIDER_2B                   1034
#define IDC_VALUE_TEXT_1A               1008
#define IDC_VALUE_TEXT_1B               1022
#define IDC_VALUE_TEXT_2A               1031
#define IDC_VALUE_TEXT_2B               1040
#define IDC_DEVICES_LABEL_1A            1048
#define IDC_DEVICES_LABEL_1B            1056
#define IDC_DEVICES_LABEL_2A            1057
#define IDC_DEVICES_LABEL_2B            1058
#define IDC_RADIO_ALL_1A                1003
#define IDC_RADIO_ALL_1B                1017
#define IDC_RADIO_ALL_2A                1026
#define IDC_RADIO_ALL_2B                1035
#define IDC_RADIO_SINGLE_1A             1004
#define IDC_RADIO_SINGLE_1B             1018
#define IDC_RADIO_SINGLE_2A             1027
#define IDC_RADIO_SINGLE_2B             1036
#define IDC_RADIO_GROUP_1A              1005
#define IDC_RADIO_GROUP_1B              1019
#define IDC_RADIO_GROUP_2A              1028
#define IDC_RADIO_GROUP_2B              1037
#define IDC_ADDRESS_LIST_1A             1006
#define IDC_ADDRESS_LIST_1B             1020
#define IDC_ADDRESS_LIST_2A             1029
#define IDC_ADDRESS_LIST_2B             1038
#define IDC_GROUP_LIST_1A               1007
#define IDC_GROUP_LIST_1B               1021
#define IDC_GROUP_LIST_2A               1030
#define IDC_GROUP_LIST_2B               1039

// Controls of the commissioning window (IDCANCEL closes it)
#define IDC_COMM_LIST                   1301
#define IDC_COMM_SUMMARY                1302
#define IDC_COMM_OPERATOR               1303
#define IDC_COMM_WRITE_SELECTED         1304
#define IDC_COMM_AUTOMATIC              1305
#define IDC_COMM_AUDIT                  1306
#define IDC_COMM_OPEN_PLAN              1307
#define IDC_COMM_NEW_PLAN               1308
#define IDC_COMM_EDIT_PLAN              1309
#define IDC_COMM_BUILDING_REPORT        1310
