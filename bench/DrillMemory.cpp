#include "DrillMemory.h"

#include "ProcStat.h"
#include "app/MainFrame.h"
#include "dialogs/FeedbackDlg.h"
#include "panes/ControlView.h"
#include "res/ResourceIds.h"
#include "view/MoleculeView.h"
#include "widgets/RoundButton.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <GL/gl.h>

#include <unistd.h>

#include <cmath>
#include <numeric>

namespace {

// Resident size is sampled every so many answers once every trial of the random choice has
// been shown: before that the caches of fonts, shaders and pictures still fill.
constexpr int kSampleEvery = 50;
constexpr int kSettleMs = 100;

// What malloc hands out for a QString's data: a header, the UTF-16 text with its terminator,
// rounded to glibc's 16-byte chunks with their 8-byte size field.
double StringBlockBytes(const QString& text) {
    constexpr qsizetype kHeader = 16;
    const qsizetype bytes = kHeader + (text.capacity() + 1) * 2 + 8;
    return static_cast<double>(std::max<qsizetype>(32, (bytes + 15) / 16 * 16));
}

double RecordBytes(const std::vector<SResponse>& responses, std::size_t from) {
    QSet<const void*> counted;
    double bytes = 0.0;
    for (std::size_t i = from; i < responses.size(); ++i) {
        const SResponse& r = responses[i];
        bytes += sizeof(SResponse);
        for (const QString* text :
             {&r.m_strTrialName, &r.m_strCorrectAnswer, &r.m_strChosenAnswer}) {
            if (!counted.contains(text->constData())) {
                counted.insert(text->constData());
                bytes += StringBlockBytes(*text);
            }
        }
    }
    return bytes / static_cast<double>(responses.size() - from);
}

void WaitUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// The resident size in bytes with the spin stopped and the drawing finished, so that no
// frame's working memory is counted. (The heap in use is no gauge: Mesa's vertex and bin
// buffers make it swing by tens of megabytes from one quiet moment to the next.)
double QuietResidentBytes(CMoleculeView& view) {
    const bool spinning = view.IsAnimating();
    view.StopAnimation();
    const QDeadlineTimer settle(kSettleMs);
    while (!settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    view.makeCurrent();
    glFinish();
    view.doneCurrent();
    const double bytes = ProcessStatusKb(getpid(), QStringLiteral("VmRSS")) * 1024.0;
    if (spinning)
        view.StartAnimation();
    return bytes;
}

// Theil and Sen's slope: the median of the slopes between all pairs of points. A sample or
// two caught while malloc or Mesa held a passing megabyte does not move it.
double MedianSlope(const std::vector<double>& x, const std::vector<double>& y) {
    std::vector<double> slopes;
    for (std::size_t i = 0; i < x.size(); ++i) {
        for (std::size_t j = i + 1; j < x.size(); ++j)
            slopes.push_back((y[j] - y[i]) / (x[j] - x[i]));
    }
    return Median(slopes);
}

} // namespace

int RunDrillMemoryChild(int answers) {
    CMainFrame frame;
    CControlView& pane = frame.ControlView();
    CMoleculeView& view = frame.MoleculeView();
    CDrillSession& session = frame.Session();
    session.m_nPauseMs = 1;
    // The feedback window opens as in the program and is continued as soon as it shows.
    QTimer continuer;
    QObject::connect(&continuer, &QTimer::timeout, [] {
        if (auto* feedback = qobject_cast<CFeedbackDlg*>(QApplication::activeModalWidget()))
            feedback->done(IDOK);
    });
    continuer.start(5);
    // Frames reach the screen from the view's host, whichever it is.
    int framesShown = 0;
    QObject::connect(&view, &CMoleculeView::frameSwapped, [&framesShown] { ++framesShown; });

    frame.resize(800, 600);
    frame.show();
    session.NextTrial();

    const std::size_t trialCount = session.Deck().Pool().size();
    QSet<int> shown;
    std::size_t firstSampled = 0; // responses before the first sample
    std::vector<double> answered;
    std::vector<double> resident;
    for (int n = 1; n <= answers + 1; ++n) {
        // Answer once the question is on screen: the buttons are back and a frame drawn.
        WaitUntil([&] { return pane.AnswerButton(0)->isEnabled(); });
        const int frames = framesShown;
        WaitUntil([&] { return framesShown > frames; });
        shown.insert(view.m_nTrial);
        const int given = n - 1;
        if (static_cast<std::size_t>(shown.size()) == trialCount &&
            (given % kSampleEvery == 0 || given == answers)) {
            if (answered.empty())
                firstSampled = static_cast<std::size_t>(given);
            answered.push_back(given);
            resident.push_back(QuietResidentBytes(view));
        }
        if (given < answers)
            session.Answer(n % 4);
    }
    if (answered.size() < 2) {
        QTextStream(stderr) << "too few answers to see every trial" << Qt::endl;
        return 1;
    }

    const auto& responses = frame.Document().m_responses;
    QTextStream(stdout) << "answers " << responses.size() << " peak "
                        << ProcessStatusKb(getpid(), QStringLiteral("VmHWM")) << " from "
                        << firstSampled << " growth " << MedianSlope(answered, resident)
                        << " record " << RecordBytes(responses, firstSampled) << Qt::endl;
    frame.hide();
    return 0;
}

SDrillMemory MeasureDrillMemory(int answers) {
    SDrillMemory memory;
    QTemporaryDir settings;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--drill-memory"), QString::number(answers)});
    if (!child.waitForFinished(30 * 60 * 1000) || child.exitCode() != 0) {
        memory.error = QStringLiteral("the drill child failed");
        return memory;
    }
    QString line = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    QTextStream in(&line);
    QString key;
    in >> key >> memory.answers >> key >> memory.peakRssKb >> key >> memory.firstSampled >> key >>
        memory.rssGrowth >> key >> memory.recordBytes;
    if (in.status() != QTextStream::Ok || memory.answers != answers)
        memory.error = QStringLiteral("the drill child said: ") + line;
    return memory;
}
