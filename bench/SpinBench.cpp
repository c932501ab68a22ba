/*
 * Measures a view spinning on its own timer and, where the goal has a CPU ratio, the reference
 * spinning the same trial afterwards. BenchSpin keeps an event loop running for the spell and
 * takes its figures as differences of counters read before and after. CPU time is read by process,
 * which keeps the two costs apart.
 */
#include "SpinBench.h"

#include "BenchView.h"
#include "ProcStat.h"
#include "ReferenceClient.h"
#include "trials/TrialTable.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

#include <unistd.h>

#include <cmath>

namespace {

constexpr int kSettleMs = 1000;
constexpr double kFallbackRefreshHz = 60.0;

// Waits with events still handled; a plain sleep would hold up the timer and repaints that drive
// the spin.
void RunEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The reference spins while the view stands still, right after it, so that both meet the same
// machine.
void BenchReferenceSpin(CReferenceClient& reference, int trial, int seconds, SSpinBench& bench) {
    const double fps = bench.refreshHz > 0.0 ? bench.refreshHz : kFallbackRefreshHz;
    if (!reference.SetTrial(trial)) {
        bench.error = QStringLiteral("the reference did not build the trial");
        return;
    }
    const auto pid = static_cast<pid_t>(reference.ProcessId());
    const double cpu = ProcessCpuSeconds(pid);
    QElapsedTimer wall;
    wall.start();
    const int frames = reference.Spin(seconds, fps);
    bench.referenceCpuSeconds = ProcessCpuSeconds(pid) - cpu;
    bench.referenceSeconds = wall.nsecsElapsed() / 1e9;
    bench.referenceFrames = frames;
    if (frames < 0)
        bench.error = QStringLiteral("the reference did not spin");
}

} // namespace

SSpinBench BenchSpin(CBenchView& view, CReferenceClient& reference, int trial, int seconds,
                     const SSpinGoal& goal) {
    SSpinBench bench;
    bench.trial = QString::fromUtf16(Trial(trial).label);
    bench.goal = goal;
    bench.refreshHz = view.screen() ? view.screen()->refreshRate() : 0.0;
    view.SetTrial(trial);
    view.StartAnimation();
    // Keeps the switch of trial and the first frames out of the figures.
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
    // Divides by busy time, not wall time: 600 swaps in 3 busy seconds give 200, even if the spell
    // lasted 10.
    bench.rendererFps = (view.m_nSwappedFrames - swapped) / (view.m_dBusySeconds - busy);
    view.StopAnimation();
    // Leaves 100 ms for repaints already posted, so they do not run beside the reference.
    RunEventLoop(kSettleMs / 10);
    if (std::isfinite(goal.maxCpuRatio))
        BenchReferenceSpin(reference, trial, seconds, bench);
    return bench;
}
