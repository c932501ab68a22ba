#pragma once

#include "view/MoleculeView.h"

#include <QElapsedTimer>

// The molecule view as the benchmark drives it: it counts its frames and the time each takes
// from the start of its drawing until its window has swapped, and can be posed as benchmark
// frame n.
class CBenchView : public CMoleculeView {
public:
    CBenchView();

    // Shows the view at the benchmark's size at (x, 0) and waits until it has drawn.
    bool ShowAt(int x);
    // Builds the trial still, with the benchmark's start orientation.
    void SetTrial(int index);
    void Pose(int frame);
    // Draws a frame into the widget's framebuffer and finishes it, composing nothing.
    void DrawOnly();

    int m_nFrames = 0;
    int m_nSwappedFrames = 0;
    double m_dBusySeconds = 0.0; // of the swapped frames

protected:
    void paintGL() override;

private:
    void OnFrameSwapped();

    QElapsedTimer m_frameClock;
};
