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
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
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
    const int swapped = view.m_nSwappedFrames;
    QElapsedTimer clock;
    clock.start();
    view.update();
    while (view.m_nSwappedFrames == swapped)
        QCoreApplication::processEvents();
    if (!QOpenGLContext::currentContext())
        view.makeCurrent();
    glFinish();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

SFrameBench BenchFrames(CBenchView& view, CReferenceClient& reference, int trial, int rounds,
                        int block) {
    SFrameBench bench;
    bench.trial = trial < 0 ? QStringLiteral("nothing: clear, compose and swap")
                            : QString::fromUtf16(Trial(trial).label);
    view.SetTrial(trial);
    bench.atoms = AtomCount(view.m_molecule);
    if (!reference.SetTrial(trial)) {
        bench.error = QStringLiteral("the reference did not build the trial");
        return bench;
    }

    view.Pose(0);
    const QImage mine = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QTemporaryDir dir;
    const QImage theirs = reference.Snapshot(0, dir.filePath(QStringLiteral("reference.ppm")))
                              .convertToFormat(QImage::Format_RGB32);
    bench.differingPixels = theirs.isNull() ? -1 : DifferingPixels(mine, theirs);

    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        ViewFrameMs(view, frame);
    if (reference.DrawFrames(0, kWarmUpFrames).empty()) {
        bench.error = QStringLiteral("the reference did not draw");
        return bench;
    }

    std::vector<double> viewMs;
    std::vector<double> referenceMs;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const int first = round * block;
        std::vector<double> mine(static_cast<std::size_t>(block));
        std::vector<double> theirs;
        // Who goes first alternates, so that neither always follows the other.
        for (int turn = 0; turn < 2; ++turn) {
            if ((round + turn) % 2 == 0) {
                for (int i = 0; i < block; ++i)
                    mine[static_cast<std::size_t>(i)] = ViewFrameMs(view, first + i);
            } else {
                theirs = reference.DrawFrames(first, block);
            }
        }
        if (theirs.empty()) {
            bench.error = QStringLiteral("the reference did not draw");
            return bench;
        }
        // Each round is a pair drawn within a second or two of each other, so the machine's
        // changing load falls on both alike.
        ratios.push_back(Median(mine) / Median(theirs));
        viewMs.insert(viewMs.end(), mine.begin(), mine.end());
        referenceMs.insert(referenceMs.end(), theirs.begin(), theirs.end());
    }
    bench.framesEach = static_cast<int>(viewMs.size());
    bench.viewMs = Median(viewMs);
    bench.referenceMs = Median(referenceMs);
    bench.ratio = Median(ratios);
    return bench;
}
