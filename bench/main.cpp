// quellix-bench: the performance tables of docs/performance.md. Runs under Xvfb with Mesa's
// llvmpipe; tools/bench.sh sets up, builds and runs it. Progress goes to stderr, the table to
// stdout.

#include "AppProbe.h"
#include "BenchPose.h"
#include "BenchView.h"
#include "BusyCore.h"
#include "DrillMemory.h"
#include "FrameBench.h"
#include "GlyphFile.h"
#include "MeasuredRun.h"
#include "ReferenceClient.h"
#include "ReportBench.h"
#include "ResultTable.h"
#include "SpinBench.h"
#include "trials/TrialTable.h"
#include "view/GlyphLists.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <GL/gl.h>

#include <cstring>

#include <optional>
#include <utility>

namespace {

// The largest models by atom count, each with its wire-frame sphere.
const char16_t* const kFrameTrials[] = {u"Isopropylidenecyclohexane Atom",
                                        u"3,4-dimethyl-1-pentene Atom", u"Benzonitrile Atom A"};
// The smallest and the largest model: one spin that should keep to the refresh for less CPU
// than the bare reference spends, one the renderer may not keep up with.
struct SSpinTrial {
    // Must be a name FindTrial knows, as TrialIndex ends the bench on any other.
    const char16_t* name;
    SSpinGoal goal;
};
// Water Angle is to reach 60 frames/s on at most 0.8 of the reference's CPU. The second goal gives
// 45 alone, so its maxCpuRatio stays infinite and BenchSpin does not spin the reference for it.
const SSpinTrial kSpinTrials[] = {{u"Water Angle", {60.0, 0.8}},
                                  {u"Isopropylidenecyclohexane Atom", {45.0}}};
// Handed to BenchFrames as the block. The help text of --rounds quotes this 10 and has to change
// with it.
constexpr int kFrameBlock = 10;
// Turns of the report and of Python's reader, taken in alternation.
constexpr int kReportRounds = 3;
// Left edge of the reference's window. The view stands at 0 and is 800 pixels wide in the table,
// which leaves 20 pixels between the two.
constexpr int kReferenceWindowX = 820;

// qFatal does not return, so callers can use the index unchecked. The names come from the
// constants above, so a miss means that they and the trial table no longer agree.
int TrialIndex(const char16_t* name) {
    const int index = FindTrial(QString::fromUtf16(name));
    if (index < 0)
        qFatal("no trial named %s", qPrintable(QString::fromUtf16(name)));
    return index;
}

// Qt::endl flushes, so the text is out before the long measurement that often follows it.
void Progress(const QString& text) {
    QTextStream(stderr) << "quellix-bench: " << text << Qt::endl;
}

// Renders the labels' glyphs with the view's own DPI and pixel ratio and writes them for the
// reference to load, so that both work from the same bitmaps. A record does not hold its code; the
// order from 0 to kGlyphCount - 1 is what tells it.
bool WriteViewGlyphs(const CBenchView& view, const QString& path) {
    const QFont font = LabelFont(view.logicalDpiY());
    std::vector<SGlyphRecord> glyphs;
    for (int code = 0; code < kGlyphCount; ++code) {
        const SGlyphBitmap g = RenderGlyph(font, code, view.devicePixelRatioF());
        glyphs.push_back({g.width, g.height, g.xorig, g.yorig, g.advance, g.bits.toStdString()});
    }
    return WriteGlyphFile(path.toStdString(), glyphs);
}

QString CpuModel() {
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            // The line is repeated for each logical processor, so the first is enough. Everything
            // after the first colon is taken, which keeps further colons in the name.
            if (line.startsWith(QLatin1String("model name")))
                return line.section(QLatin1Char(':'), 1).simplified();
        }
    }
    // Reached when the file cannot be opened or has no such line, as on many ARM machines; the
    // architecture then stands in for the model.
    return QSysInfo::currentCpuArchitecture();
}

// The processor and the OpenGL renderer that the program gets on this display.
QString Machine() {
    // No window exists yet, and glGetString needs a current context, hence the offscreen surface.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    QString renderer = QStringLiteral("no OpenGL");
    // Without a context the text stays "no OpenGL" and the run goes on, since the parts that do
    // not draw can still be measured.
    if (context.create() && context.makeCurrent(&surface)) {
        renderer =
            QStringLiteral("%1, OpenGL %2")
                .arg(QString::fromLatin1(reinterpret_cast<const char*>(glGetString(GL_RENDERER))),
                     QString::fromLatin1(reinterpret_cast<const char*>(glGetString(GL_VERSION))));
        context.doneCurrent();
    }
    return QStringLiteral("%1, %2 cores; %3; Qt %4")
        .arg(CpuModel())
        .arg(QThread::idealThreadCount())
        .arg(renderer, QString::fromLatin1(qVersion()));
}

// What to measure: everything, or the one part named by --only.
struct SParts {
    // A part added here also needs a false in PartsToMeasure's list, or its default of true would
    // have it measured along with every chosen one.
    bool frames = true;
    bool spin = true;
    bool app = true;
    bool memory = true;
    bool report = true;
};

// An empty name means everything and a known name that part alone. Any other gives nullopt, which
// main turns into exit code 2. The match is exact, so "Spin" is not accepted for "spin".
std::optional<SParts> PartsToMeasure(const QString& only) {
    if (only.isEmpty())
        return SParts{};
    // Pointers to members tie each name to its flag, so "spin" sets chosen.spin and leaves the
    // other four false.
    const std::pair<const char*, bool SParts::*> parts[] = {{"frames", &SParts::frames},
                                                            {"spin", &SParts::spin},
                                                            {"app", &SParts::app},
                                                            {"memory", &SParts::memory},
                                                            {"report", &SParts::report}};
    SParts chosen{false, false, false, false, false};
    for (const auto& [name, member] : parts) {
        if (only == QLatin1String(name)) {
            chosen.*member = true;
            return chosen;
        }
    }
    return std::nullopt;
}

// The view and the reference side by side, each on its own part of the screen.
bool BenchDrawing(const SParts& parts, int rounds, int spinSeconds, SBenchResults& results) {
    CBenchView view;
    // Shown before anything else, because the screen and the pixel ratio used below are those of
    // the shown view.
    if (!view.ShowAt(0)) {
        Progress(QStringLiteral("the molecule view has no OpenGL; run under Xvfb with Mesa"));
        return false;
    }
    // With a frame 800 wide the screen needs 820 + 800 = 1620 pixels; on a narrower one part of
    // the reference's window would lie outside.
    if (view.screen()->geometry().width() < kReferenceWindowX + kBenchFrameWidth) {
        Progress(QStringLiteral("the screen is too narrow for the view and the reference"));
        return false;
    }
    // Declared before the reference, so it is destroyed after it and the glyph file stays in place
    // as long as the reference lives.
    QTemporaryDir dir;
    const QString glyphs = dir.filePath(QStringLiteral("glyphs"));
    CReferenceClient reference;
    // The reference is not started unless the glyph file was written. Either failure gives the
    // same message.
    if (!WriteViewGlyphs(view, glyphs) || !reference.Start(glyphs, kReferenceWindowX)) {
        Progress(QStringLiteral("the reference did not start"));
        return false;
    }
    if (parts.frames) {
        // Quiet, then with one core busy.
        for (const bool busy : {false, true}) {
            // Lives for one pass of the outer loop: the load starts once, runs through all three
            // trials and ends with the pass.
            std::optional<CBusyCore> load;
            if (busy)
                load.emplace();
            for (const char16_t* name : kFrameTrials) {
                results.frames.push_back(
                    BenchFrames(view, reference, TrialIndex(name), rounds, kFrameBlock));
                SFrameBench& done = results.frames.back();
                done.busyCore = busy;
                // Asked after the frames, because a load that was not running would pass quiet
                // figures off as busy ones. The error then takes the place of the figures in the
                // table.
                if (busy && !load->IsBusy())
                    done.error = QStringLiteral("the busy loop did not run");
                Progress(QStringLiteral("frames of %1%2 %3")
                             .arg(done.trial, busy ? QStringLiteral(", one core busy") : QString(),
                                  done.error));
            }
        }
    }
    if (parts.spin) {
        for (const SSpinTrial& spin : kSpinTrials) {
            // Told beforehand, as the spin keeps the bench silent for its whole length.
            Progress(QStringLiteral("spinning %1").arg(QString::fromUtf16(spin.name)));
            results.spins.push_back(
                BenchSpin(view, reference, TrialIndex(spin.name), spinSeconds, spin.goal));
        }
    }
    return true;
}

} // namespace

// Runs as one of the bench's own children or as the bench itself, depending on the options. The
// bench exits with 2 for an unknown part, 1 when the drawing could not be set up, and 0 once the
// table is out, even if goals in it were missed.
int main(int argc, char* argv[]) {
    // The go-between of a measured run forks while it is still small.
    if (argc > 2 && std::strcmp(argv[1], kMeasureRunOption) == 0)
        return RunMeasuredChild(argv + 2);
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures Quellix's drawing, start-up, CPU and memory."));
    parser.addHelpOption();
    const QCommandLineOption rounds(QStringLiteral("rounds"),
                                    QStringLiteral("Rounds of 3 × 10 frames per trial (24)."),
                                    QStringLiteral("n"), QStringLiteral("24"));
    const QCommandLineOption seconds(QStringLiteral("seconds"),
                                     QStringLiteral("Length of each CPU measurement (10)."),
                                     QStringLiteral("s"), QStringLiteral("10"));
    const QCommandLineOption answers(QStringLiteral("answers"),
                                     QStringLiteral("Answers of the memory run (1000)."),
                                     QStringLiteral("n"), QStringLiteral("1000"));
    // This option and --report-child make the program act as a child; the child's return value
    // becomes the exit code.
    const QCommandLineOption drillMemory(QStringLiteral("drill-memory"),
                                         QStringLiteral("Internal: be the memory run's child."),
                                         QStringLiteral("n"));
    const QCommandLineOption only(
        QStringLiteral("only"),
        QStringLiteral("Measure one part: frames, spin, app, memory or report."),
        QStringLiteral("part"));
    const QCommandLineOption reportRows(
        QStringLiteral("report-rows"),
        QStringLiteral("Rows of each shape of the report's files (1000000)."), QStringLiteral("n"),
        QStringLiteral("1000000"));
    const QCommandLineOption reportChild(QStringLiteral("report-child"),
                                         QStringLiteral("Internal: be the report's child."));
    const QCommandLineOption reportKeep(
        QStringLiteral("report-keep"),
        QStringLiteral("Keep the report's files and what it wrote of them in this folder."),
        QStringLiteral("folder"));
    parser.addOptions(
        {rounds, seconds, answers, only, reportRows, reportKeep, drillMemory, reportChild});
    // Does not return for --help or an unknown option, but ends the program itself.
    parser.process(application);
    // Both child modes leave before Machine() and the parts, so no measurement or table of the
    // parent's gets into their run.
    if (parser.isSet(drillMemory))
        return RunDrillMemoryChild(parser.value(drillMemory).toInt());
    if (parser.isSet(reportChild))
        return RunReportChild(parser.positionalArguments());

    const std::optional<SParts> parts = PartsToMeasure(parser.value(only));
    if (!parts) {
        Progress(QStringLiteral("--only takes frames, spin, app, memory or report"));
        return 2;
    }
    SBenchResults results;
    results.machine = Machine();
    // A failure here ends the run without a table, even if other parts were asked for. Errors
    // inside a single bench do not; they become rows.
    if ((parts->frames || parts->spin) &&
        !BenchDrawing(*parts, parser.value(rounds).toInt(), parser.value(seconds).toInt(), results))
        return 1;
    if (parts->app) {
        Progress(QStringLiteral("starting quellix"));
        // --seconds sets the length for the probe as well as for the spins.
        results.app = ProbeApp(parser.value(seconds).toInt());
    }
    if (parts->memory) {
        Progress(QStringLiteral("answering %1 questions").arg(parser.value(answers)));
        results.memory = MeasureDrillMemory(parser.value(answers).toInt());
    }
    if (parts->report) {
        Progress(QStringLiteral("the class report over %1 rows").arg(parser.value(reportRows)));
        // The turns are fixed by kReportRounds; --rounds applies to the frames alone.
        results.report = MeasureReport(parser.value(reportRows).toInt(), kReportRounds,
                                       parser.value(reportKeep));
    }
    // Written in one go at the end, so stdout gets either the whole table or, after an early
    // return above, none of it.
    QTextStream(stdout) << ResultTable(results);
    return 0;
}
