#pragma once

#include "ReportWriters.h"

// The molecule of a trial as the drill draws it, at its start orientation, for the report. Drawn
// by the program's own renderer: through the molecule view where there is a display, else
// through a surfaceless EGL context. A null image when OpenGL cannot be had.
QImage ReportTrialPicture(int trial);

constexpr int kReportPictureSize = 480;
