#include "SpinBench.h"

#include "BenchView.h"
#include "ProcStat.h"
#include "trials/TrialTable.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

#include <unistd.h>

namespace {

constexpr int kSettleMs = 1000;

void RunEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

SSpinBench BenchSpin(CBenchView& view, int trial, int seconds) {
    SSpinBench bench;
    bench.trial = QString::fromUtf16(Trial(trial).label);
    bench.refreshHz = view.screen() ? view.screen()->refreshRate() : 0.0;
    view.SetTrial(trial);
    view.StartAnimation();
    RunEventLoop(kSettleMs);

    const int frames = view.m_nFrames;
    const int swapped = view.m_nSwappedFrames;
    const double busy = view.m_dBusySeconds;
    const double cpu = ProcessCpuSeconds(getpid());
    QElapsedTimer wall;
    wall.start();
    RunEventLoop(seconds * 1000);
    bench.cpuSeconds = ProcessCpuSeconds(getpid()) - cpu;
    bench.seconds = wall.nsecsElapsed() / 1e9;
    bench.frames = view.m_nFrames - frames;
    bench.rendererFps = (view.m_nSwappedFrames - swapped) / (view.m_dBusySeconds - busy);
    view.StopAnimation();
    RunEventLoop(kSettleMs / 10);
    return bench;
}
