// Control numbers of the platform tests' own dialog (test_dialog.rc).
#pragma once

#define IDD_PLATFORM_TEST 100

#define IDC_LIST 1001
#define IDC_OTHER_LIST 1002
// Two radio groups: a, (a static), b, c; then d, e, which a button ends.
#define IDC_RADIO_A 1011
#define IDC_BETWEEN 1012
#define IDC_RADIO_B 1013
#define IDC_RADIO_C 1014
#define IDC_RADIO_D 1015
#define IDC_RADIO_E 1016
#define IDC_BUTTON_1 1021
#define IDC_BUTTON_2 1022

// The list views' dialog: a list that keeps its rows, and a virtual one.
#define IDD_LIST_VIEW_TEST 110
#define IDC_ROWS 1101
#define IDC_VIRTUAL_ROWS 1102

// The resizable dialog: one control for each way of anchoring.
#define IDD_RESIZE_TEST 120
#define IDC_FILL 1201
#define IDC_CORNER 1202
#define IDC_STAYS 1203
#define IDC_BOTTOM_LINE 1204
#define IDC_RIGHT_COLUMN 1205
#define IDC_MIDDLE 1206
