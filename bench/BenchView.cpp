/*
 * Shows the molecule view at fixed poses and times its frames, from the start of paintGL to the
 * frameSwapped signal. Frames painted and frames swapped are counted apart.
 */
#include "BenchView.h"

#include "BenchPose.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <GL/gl.h>

CBenchView::CBenchView() {
    setWindowTitle(QStringLiteral("quellix-bench"));
    connect(this, &CMoleculeView::frameSwapped, this, &CBenchView::OnFrameSwapped);
}

bool CBenchView::ShowAt(int x) {
    setFixedSize(kBenchFrameWidth, kBenchFrameHeight);
    move(x, 0);
    show();
    const QDeadlineTimer deadline(5000);
    // The first paint comes only through the event loop, so events are run here for up to five
    // seconds.
    while (m_nFrames == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return m_nFrames > 0 && isValid();
}

void CBenchView::SetTrial(int index) {
    StopAnimation();
    BuildTrial(index);
    SOrientation pose;
    pose.start = {kBenchStartAngleX, kBenchStartAngleY, kBenchStartAngleZ};
    SetOrientation(pose);
}

void CBenchView::Pose(int frame) {
    SOrientation pose = Orientation();
    // The angle is set outright, not added to the last one, so frames can be posed in any order:
    // frame 130 is 390 degrees, hence 30.
    pose.angles = {0.0, BenchFrameAngleY(frame), 0.0};
    SetOrientation(pose);
}

void CBenchView::DrawOnly() {
    makeCurrent();
    // The base class is called directly, which leaves the frame count and clock untouched;
    // glFinish then waits until the drawing is done.
    CMoleculeView::paintGL();
    glFinish();
    doneCurrent();
}

void CBenchView::paintGL() {
    ++m_nFrames;
    m_frameClock.start();
    CMoleculeView::paintGL();
}

void CBenchView::OnFrameSwapped() {
    if (!m_frameClock.isValid())
        return;
    m_dBusySeconds += m_frameClock.nsecsElapsed() / 1e9;
    ++m_nSwappedFrames;
    // Stops a further swap without a new paint from being counted again.
    m_frameClock.invalidate();
}
