/*
 * Numbers the program's dialog results, controls and commands as plain compile-time integers. The
 * three groups take separate ranges: 1 and 2 for results, 4100 to 4184 for controls, 32768 and up
 * for commands, so a number from one group never equals one from another. A new constant has to
 * keep clear of the ids already used.
 */
#pragma once

// The program's numbered resources: dialog results, controls and commands.

// Dialog results, as returned by QDialog::exec() through done(code).
constexpr int IDOK = 1;
// QDialog::Rejected is 0, not 2, so a dialog closed through the stock reject() does not return
// this value.
constexpr int IDCANCEL = 2;

// Controls.
constexpr int IDC_INSTRUCTIONS_BACK = 4100;
// The next constant is ten higher, which leaves 4101 to 4110 for ids counted up from this one; a
// new id placed inside would collide with them.
constexpr int IDC_ACCURACY_BAR_FIRST = 4101;
constexpr int IDC_TIME_BAR_FIRST = 4111;
constexpr int IDC_ACCURACY_BLOCK_FIRST = 4121;
constexpr int IDC_TIME_BLOCK_FIRST = 4131;
constexpr int IDC_ANSWER1 = 4141; // the first of four, one after another
constexpr int IDC_ACCURACY_TITLE = 4145;
constexpr int IDC_TIME_TITLE = 4146;
constexpr int IDC_ABOUT_LINK = 4147;
constexpr int IDC_INSTRUCTIONS_EXIT = 4148;
constexpr int IDC_INSTRUCTIONS_TITLE = 4149;
constexpr int IDC_ACCURACY_TOP = 4154;
constexpr int IDC_TIME_TOP = 4155;
constexpr int IDC_INSTRUCTIONS_TEXT = 4156;
constexpr int IDC_ACCURACY_BOTTOM = 4157;
constexpr int IDC_TIME_BOTTOM = 4158;
constexpr int IDC_TRIAL_LIST = 4159;
constexpr int IDC_MOLECULE_NAME = 4160;
constexpr int IDC_INSTRUCTIONS_NEXT = 4161;
constexpr int IDC_QUESTION = 4162;
// Another run of ten, 4163 to 4172, ending just before the next constant.
constexpr int IDC_ACCURACY_VALUE_FIRST = 4163;
constexpr int IDC_TIME_VALUE_FIRST = 4173;
constexpr int IDC_INSTRUCTIONS_PICTURE = 4183;
constexpr int IDC_SESSION_COMPLETE = 4184;

// Commands.
constexpr int ID_VIEW_ZOOM_IN = 32768;
constexpr int ID_VIEW_ZOOM_OUT = 32769;
constexpr int ID_VIEW_LABELS = 32770;
constexpr int ID_ROTATION_START = 32771;
constexpr int ID_ROTATION_STOP = 32772;
constexpr int ID_ROTATION_HOME = 32773;
constexpr int ID_ROTATE_LEFT = 32774;
constexpr int ID_ROTATE_LEFT_FINE = 32775;
constexpr int ID_ROTATE_RIGHT = 32776;
constexpr int ID_ROTATE_RIGHT_FINE = 32777;
constexpr int ID_ROTATE_UP = 32778;
constexpr int ID_ROTATE_UP_FINE = 32779;
constexpr int ID_ROTATE_DOWN = 32780;
constexpr int ID_ROTATE_DOWN_FINE = 32781;
constexpr int ID_ROLL_LEFT = 32782;
constexpr int ID_ROLL_LEFT_FINE = 32783;
constexpr int ID_ROLL_RIGHT = 32784;
constexpr int ID_ROLL_RIGHT_FINE = 32785;
constexpr int ID_SELECT_TRIAL = 32787;
constexpr int ID_VIEW_MARK_SYMBOLS = 32788;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP_FINDER = 57667;
