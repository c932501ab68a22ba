#pragma once

#include "ReportWriters.h"

class ITrialCatalogue;

// The molecules of the trials by name, as the drill draws them at their start orientation, for
// the report: a deck's trials (deck may be null) before the built-in ones. Drawn by the
// program's own renderer: through the molecule view where there is a display, else through a
// surfaceless EGL context. A null image for a name neither knows, or when OpenGL cannot be had.
TrialPicture ReportTrialPictures(const ITrialCatalogue* deck);

constexpr int kReportPictureSize = 480;
