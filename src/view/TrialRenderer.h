#pragma once

#include "drill/StartAngles.h"
#include "trials/TableCatalogue.h"

#include <QImage>
#include <QSize>

class CMoleculeView;

// How a trial is posed for a still picture.
struct SRenderOptions {
    bool labels = true;
    // The start orientation, about the molecule's own x, y and z axes in that order.
    SStartAngles start;
    // Where the trial's index points: the built-in table, or a deck, which outlives the picture.
    const ITrialCatalogue* trials = &BuiltInTrials();
};

// Draws trial index at the home zoom in a molecule view that is never shown on screen and
// returns the frame. Needs a QApplication; null when the index is outside the options' trials
// or OpenGL is unusable.
QImage RenderTrial(int index, QSize size, const SRenderOptions& options = {});

// Sizes view and shows trial index in it as a still picture poses it: both ways of drawing one
// use this, so that they draw the same picture.
void PoseTrial(CMoleculeView& view, int index, QSize size, const SRenderOptions& options);
