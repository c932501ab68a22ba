#pragma once

// Gives the widgets that Qt leaves of unknown role the role a screen reader expects: the molecule
// view, the instruction pictures and the feedback bars are pictures, the splitter's handle and
// the dialogs' lines separators, the status bar's size grip a grip.
void InstallAccessibleRoles();
