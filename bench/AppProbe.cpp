/*
 * Starts the program under a preloaded frame counter and plays the student through X: it waits for
 * each instruction page, presses Return, and waits for the molecule. It then measures two spells
 * of equal length, one before and one after Escape, from the counter file and the process's CPU
 * time. A step that never shows ends the probe with its error set and the later figures left at
 * zero.
 */
#include "AppProbe.h"

#include "ProcStat.h"
#include "XWatch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kTimeoutMs = 20000;
constexpr int kSettleMs = 1000;
constexpr int kInstructionPages = 4;
// The question pane's width and the bars above and below the view, a little generously.
constexpr int kPaneWidth = 300;
constexpr int kBarsHeight = 80;

bool IsBackground(QRgb c) {
    return qRed(c) == 128 && qGreen(c) == 128 && qBlue(c) == 128;
}

// The spread between the strongest and weakest channel tells colour from grey: (200, 150, 130) has
// 70 and counts, while any pure grey has 0.
bool IsColourful(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) >=
           60;
}

int Count(const QImage& image, bool (*test)(QRgb)) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The line is read as QRgb values, so the image must hold 32 bits a pixel.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += test(line[x]) ? 1 : 0;
    }
    return n;
}

// A page is on screen once its picture (a molecule on the view's grey) and its text are.
bool ShowsInstructionPage(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 16; y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    // The sampling above stops after the row in which the 16th colour turns up; the grey is
    // counted over every pixel.
    return colours.size() >= 16 && Count(image, IsBackground) >= 1000;
}

// The view's grey background with a coloured molecule on it.
bool ShowsMolecule(const QImage& image) {
    return Count(image, IsBackground) >= 200 && Count(image, IsColourful) >= 200;
}

// The count is read as eight bytes in the machine's own order; a file that cannot be opened gives
// 0.
std::uint64_t ReadCounter(const QString& path) {
    QFile file(path);
    std::uint64_t count = 0;
    if (file.open(QIODevice::ReadOnly))
        file.read(reinterpret_cast<char*>(&count), sizeof count);
    return count;
}

struct SSpell {
    double seconds = 0.0;
    double frames = 0.0;
    double cpuSeconds = 0.0;
};

// Both counters only ever grow from the program's start, so a spell is the difference of two
// readings: 500 swaps before and 800 after make 300 frames. The seconds are those that really
// passed, since the sleep may overrun, and rates should be taken from them.
SSpell Measure(qint64 pid, const QString& counter, int seconds) {
    QElapsedTimer wall;
    const std::uint64_t frames = ReadCounter(counter);
    const double cpu = ProcessCpuSeconds(static_cast<pid_t>(pid));
    wall.start();
    QThread::msleep(static_cast<unsigned long>(seconds) * 1000);
    SSpell spell;
    spell.cpuSeconds = ProcessCpuSeconds(static_cast<pid_t>(pid)) - cpu;
    spell.frames = static_cast<double>(ReadCounter(counter) - frames);
    spell.seconds = wall.nsecsElapsed() / 1e9;
    return spell;
}

QRect Whole(CXWatch& x, CXWatch::WindowId window) {
    return QRect(QPoint(), x.Size(window));
}

// Most of the molecule view: left of the question pane, between the bars.
QRect ViewArea(const QSize& frame) {
    // A frame of 1000 x 700 gives a view of 700 x 620 from y = 40. Four fifths of that, 560 x 496,
    // is placed round its centre, with its corner at (69, 101), so that small errors in the pane
    // and bar sizes do not matter.
    const QRect view(0, kBarsHeight / 2, frame.width() - kPaneWidth, frame.height() - kBarsHeight);
    return QRect(0, 0, view.width() * 4 / 5, view.height() * 4 / 5)
        .translated(view.center() - QPoint(view.width() * 2 / 5, view.height() * 2 / 5));
}

} // namespace

SAppProbe ProbeApp(int measureSeconds) {
    SAppProbe probe;
    CXWatch x;
    QTemporaryDir dir;
    const QString counter = dir.filePath(QStringLiteral("swaps"));
    QFile counterFile(counter);
    // The counter starts as eight zero bytes, the size ReadCounter takes, and is there before the
    // program starts.
    if (!x.IsOpen() || !dir.isValid() || !counterFile.open(QIODevice::WriteOnly) ||
        counterFile.write(QByteArray(sizeof(std::uint64_t), '\0')) != sizeof(std::uint64_t)) {
        probe.error = QStringLiteral("no X display or no temporary files");
        return probe;
    }
    counterFile.close();

    // Declared after dir, so on an early return QProcess ends the program before the folder with
    // its counter is removed.
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUELLIX_SWAP_COUNTER));
    environment.insert(QStringLiteral("QUELLIX_BENCH_SWAP_FILE"), counter);
    // A first start, as on a new school account: no saved window layout.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    app.setProcessEnvironment(environment);
    app.setStandardOutputFile(QProcess::nullDevice());
    app.setStandardErrorFile(QProcess::nullDevice());

    QElapsedTimer clock;
    clock.start();
    app.start(QStringLiteral(QUELLIX_BINARY), {});
    CXWatch::WindowId page = x.WaitForMap(QStringLiteral("Instructions"), kTimeoutMs);
    if (!page || !x.WaitForImage(page, Whole(x, page), ShowsInstructionPage, kTimeoutMs)) {
        probe.error = QStringLiteral("the first instruction page never showed");
        return probe;
    }
    probe.startToPageSeconds = clock.nsecsElapsed() / 1e9;

    for (int n = 1; n <= kInstructionPages; ++n) {
        // The first page was already waited for above, to time the start.
        if (n > 1) {
            page = x.WaitForMap(QStringLiteral("Instructions"), kTimeoutMs);
            if (!page || !x.WaitForImage(page, Whole(x, page), ShowsInstructionPage, kTimeoutMs)) {
                probe.error = QStringLiteral("instruction page %1 never showed").arg(n);
                return probe;
            }
        }
        x.Focus(page);
        // Restarted at each page, so after the loop the clock runs from the last Return, the one
        // that leads to the first molecule.
        clock.restart();
        x.Key(page, "Return");
    }
    const CXWatch::WindowId frame = x.WaitForMap(QStringLiteral("Quellix"), kTimeoutMs);
    if (!frame || !x.WaitForImage(frame, ViewArea(x.Size(frame)), ShowsMolecule, kTimeoutMs)) {
        probe.error = QStringLiteral("the first molecule never showed");
        return probe;
    }
    probe.nextToFrameSeconds = clock.nsecsElapsed() / 1e9;

    // Lets the work of starting up die down, so that it is not charged to the first spell.
    QThread::msleep(kSettleMs);
    const SSpell spin = Measure(app.processId(), counter, measureSeconds);
    x.Focus(frame);
    QThread::msleep(kSettleMs / 4);
    // The second spell counts as still, which rests on this key halting the molecule and on the
    // pause after it.
    x.Key(frame, "Escape");
    QThread::msleep(kSettleMs);
    const SSpell still = Measure(app.processId(), counter, measureSeconds);
    // Both spells are measured by now, so the way the program ends cannot change them. It is asked
    // first, and killed only if it has not ended within five seconds.
    app.terminate();
    if (!app.waitForFinished(5000))
        app.kill();
    app.waitForFinished(5000);

    probe.spinSeconds = spin.seconds;
    probe.spinFrames = spin.frames;
    probe.spinCpuSeconds = spin.cpuSeconds;
    probe.stillSeconds = still.seconds;
    probe.stillFrames = still.frames;
    probe.stillCpuSeconds = still.cpuSeconds;
    return probe;
}
