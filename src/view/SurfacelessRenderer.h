#pragma once

#include "TrialRenderer.h"

// Draws trial index as RenderTrial does, with the same view, renderer and camera, but into a
// framebuffer of an EGL context on Mesa's surfaceless platform: no display and no window are
// needed, so it works on Qt's offscreen platform. Needs a QApplication; null when the index is
// outside the options' trials or no such context can be had.
QImage RenderTrialSurfaceless(int index, QSize size, const SRenderOptions& options = {});
