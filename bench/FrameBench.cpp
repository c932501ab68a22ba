/*
 * Times one trial in the molecule view and in the reference program, and compares a still picture
 * of both. BenchFrames sets the trial on both sides first, because each later pose or frame
 * command draws it; then come the comparison of frame 0, the warm-up and the rounds. Within a
 * round the same frame numbers go to all three measurements, and their medians give that round's
 * ratios. A reference that fails ends the run early with error set.
 */
#include "FrameBench.h"

#include "BenchView.h"
#include "ProcStat.h"
#include "ReferenceClient.h"
#include "trials/TrialTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QTemporaryDir>

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Drawn on both sides before the rounds begin; their times are thrown away.
constexpr int kWarmUpFrames = 10;

int AtomCount(const CMolecule& molecule) {
    int atoms = 0;
    for (int element = 0; element < CMolecule::kElementCount; ++element)
        atoms += static_cast<int>(molecule.ElementList(element).size());
    return atoms;
}

// Pixels whose colour differs by more than rounding: the two framebuffers may round the
// darkest shades differently.
int DifferingPixels(const QImage& a, const QImage& b) {
    constexpr int kRounding = 2;
    // Without equal sizes the pixels cannot be paired, so the whole of a counts as different.
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The channel that is furthest off decides: (10, 20, 30) against (12, 18, 32) gives 2
            // and passes, against (10, 20, 33) it gives 3 and counts.
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            n += most > kRounding ? 1 : 0;
        }
    }
    return n;
}

// A whole frame as the user gets it: drawn, composed into the window and swapped, the way the
// spin asks for it; then glFinish in the context that swapped, as the reference does.
double ViewFrameMs(CBenchView& view, int frame) {
    view.Pose(frame);
    // Read before update(), so that the loop below waits for a swap counted after this point.
    const int swapped = view.m_nSwappedFrames;
    QElapsedTimer clock;
    clock.start();
    view.update();
    while (view.m_nSwappedFrames == swapped)
        QCoreApplication::processEvents();
    // Handling the events may leave no context current, and glFinish needs one.
    if (!QOpenGLContext::currentContext())
        view.makeCurrent();
    glFinish();
    return clock.nsecsElapsed() / 1e6;
}

// The drawing alone: paintGL into the widget's framebuffer, finished, with nothing composed.
double ViewDrawMs(CBenchView& view, int frame) {
    view.Pose(frame);
    QElapsedTimer clock;
    clock.start();
    view.DrawOnly();
    return clock.nsecsElapsed() / 1e6;
}

struct SRound {
    std::vector<double> view;
    std::vector<double> draw;
    std::vector<double> reference;
};

} // namespace

SFrameBench BenchFrames(CBenchView& view, CReferenceClient& reference, int trial, int rounds,
                        int block) {
    SFrameBench bench;
    bench.trial = QString::fromUtf16(Trial(trial).label);
    view.SetTrial(trial);
    bench.atoms = AtomCount(view.Molecule());
    if (!reference.SetTrial(trial)) {
        bench.error = QStringLiteral("the reference did not build the trial");
        return bench;
    }

    view.Pose(0);
    const QImage mine = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QTemporaryDir dir;
    const QImage theirs = reference.Snapshot(0, dir.filePath(QStringLiteral("reference.ppm")))
                              .convertToFormat(QImage::Format_RGB32);
    // -1 stands for no picture from the reference, which 0 would pass off as a perfect match.
    bench.differingPixels = theirs.isNull() ? -1 : DifferingPixels(mine, theirs);

    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        ViewFrameMs(view, frame);
    if (reference.DrawFrames(0, kWarmUpFrames).empty()) {
        bench.error = QStringLiteral("the reference did not draw");
        return bench;
    }

    SRound all;
    std::vector<double> ratios;
    std::vector<double> drawRatios;
    constexpr int kTurns = 3;
    for (int round = 0; round < rounds; ++round) {
        // With blocks of 20, round 2 draws frames 40 to 59 in each of its three measurements.
        const int first = round * block;
        SRound r;
        // The order turns, so that none always follows another.
        for (int turn = 0; turn < kTurns; ++turn) {
            // Round 0 runs view, draw, reference; round 1 draw, reference, view; round 2
            // reference, view, draw.
            switch ((round + turn) % kTurns) {
            case 0:
                for (int frame = first; frame < first + block; ++frame)
                    r.view.push_back(ViewFrameMs(view, frame));
                break;
            case 1:
                for (int frame = first; frame < first + block; ++frame)
                    r.draw.push_back(ViewDrawMs(view, frame));
                break;
            default:
                r.reference = reference.DrawFrames(first, block);
                break;
            }
        }
        // Must come before the ratios: the median of no values is 0, and they divide by it.
        if (r.reference.empty()) {
            bench.error = QStringLiteral("the reference did not draw");
            return bench;
        }
        // A round lasts a second or two, so the machine's changing load falls on all alike.
        const double referenceMs = Median(r.reference);
        ratios.push_back(Median(r.view) / referenceMs);
        drawRatios.push_back(Median(r.draw) / referenceMs);
        all.view.insert(all.view.end(), r.view.begin(), r.view.end());
        all.draw.insert(all.draw.end(), r.draw.begin(), r.draw.end());
        all.reference.insert(all.reference.end(), r.reference.begin(), r.reference.end());
    }
    bench.framesEach = static_cast<int>(all.view.size());
    bench.viewMs = Median(all.view);
    bench.drawMs = Median(all.draw);
    bench.referenceMs = Median(all.reference);
    // Taken over the rounds' own ratios and not as viewMs / referenceMs: rounds of 2.0, 1.5 and
    // 1.6 give 1.6.
    bench.ratio = Median(ratios);
    bench.drawRatio = Median(drawRatios);
    return bench;
}
