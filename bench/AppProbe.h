#pragma once

#include <QString>

// The real program as a student starts it, watched from outside on the X server: how soon
// it shows the first instruction page and the first molecule, and what it costs spinning and
// still. Frames are counted by a preloaded glXSwapBuffers wrapper.
struct SAppProbe {
    QString error; // empty when every step worked
    double startToPageSeconds = 0.0;
    double nextToFrameSeconds = 0.0;
    double spinSeconds = 0.0;
    double spinFrames = 0.0;
    double spinCpuSeconds = 0.0;
    double stillSeconds = 0.0;
    double stillFrames = 0.0;
    double stillCpuSeconds = 0.0;
};

SAppProbe ProbeApp(int measureSeconds);
