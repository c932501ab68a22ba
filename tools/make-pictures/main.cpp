// quellix-make-pictures: draws the four instruction pictures with the program's own code (the
// main window, the molecule view, the feedback window), sized to the pages' picture area.
// Given a language other than English, it draws only the pictures that show the program's
// texts, as Instructions1_de.png and so on; the pages take the English ones for the others.
// Run with QT_SCALE_FACTOR=2, it draws them for HiDPI screens, twice as many pixels each way,
// as Instructions1@2x.png and so on.
// Needs an X server; tools/make-pictures.sh runs it under Xvfb.

#include "app/MainFrame.h"
#include "common/Language.h"
#include "dialogs/FeedbackDlg.h"
#include "res/Resources.h"
#include "results/BlockStatistics.h"
#include "view/MoleculeView.h"
#include "view/TrialRenderer.h"
#include "widgets/DialogUnits.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QTextStream>
#include <QTimer>

#include <functional>

namespace {

// Trials shown on the example pages: ammonia with two white bonds, methane in its sphere.
constexpr int kAmmoniaAngle = 26;
constexpr int kMethaneAtom = 67;
// The drill on page 1: acetic acid with its trigonal carbonyl carbon.
constexpr int kDrillTrial = 5;

// The picture area of the instruction pages, less its one-pixel frame on each side.
QSize PictureSize() {
    const CDialogUnits units(DialogFont());
    return QSize(units.X(254) - 2, units.Y(232) - 2);
}

// Into size, in the units of the widgets, at the pixels per unit of the grab.
QImage Fit(const QImage& image, const QSize& size) {
    return image.scaled(size * image.devicePixelRatio(), Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

// Shows the widget and lets it lay out and paint before grabbing it, with its molecule.
QImage Grab(QWidget& widget) {
    widget.show();
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    return CMoleculeView::Grab(widget);
}

QImage DrillWindow(const QSize& size) {
    CMainFrame frame;
    frame.resize(900, 620);
    CMoleculeView& view = frame.MoleculeView();
    frame.show();
    view.BuildTrial(kDrillTrial);
    SOrientation pose;
    pose.start = {20.0, 30.0, 0.0};
    view.SetOrientation(pose);
    return Fit(Grab(frame), size);
}

QImage ExampleTrial(int trial, const QSize& size) {
    SRenderOptions options;
    options.start = {15.0, 25.0, 0.0};
    return RenderTrial(trial, size, options);
}

QImage FeedbackWindow(const QSize& size) {
    // Four blocks of a student who gets better and quicker.
    CQuellixDoc doc;
    const std::array<int, 4> correct{5, 7, 8, 10};
    const std::array<double, 4> seconds{9.5, 7.0, 5.5, 4.0};
    for (int block = 0; block < 4; ++block) {
        for (int i = 0; i < doc.m_nBlockLength; ++i) {
            SResponse& response = doc.m_responses.emplace_back();
            response.m_bCorrect = i < correct[block];
            response.m_dResponseTime = seconds[block];
        }
    }
    doc.m_nTrialCount = int(doc.m_responses.size()) - 1;
    const SBlockStatistics stats = *ComputeBlockStatistics(doc);
    CFeedbackDlg dlg;
    dlg.m_nBlockIndex = stats.m_nBlockIndex;
    dlg.m_dPercentCorrect = stats.m_dPercentCorrect;
    dlg.m_dReactionTime = stats.m_dReactionTime;
    return Fit(Grab(dlg), size);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InitQuellixResources();
    QTextStream err(stderr);
    if (argc != 2 && argc != 3) {
        err << "usage: quellix-make-pictures OUTPUT-FOLDER [LANGUAGE]\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString language = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en");
    InstallLanguage(language);
    if (CurrentLanguage() != language) {
        err << "Quellix does not speak " << language << '\n';
        return 2;
    }
    const qreal ratio = app.devicePixelRatio();
    if (ratio != 1.0 && ratio != 2.0) {
        err << "pictures are drawn at QT_SCALE_FACTOR 1 or 2, not " << ratio << '\n';
        return 2;
    }
    const bool english = language == QStringLiteral("en");
    const QString suffix = (english ? QString() : QLatin1Char('_') + language) +
                           (ratio == 2.0 ? QStringLiteral("@2x") : QString());
    const QSize size = PictureSize();
    struct SPicture {
        std::function<QImage()> draw;
        bool showsTexts;
    };
    const std::array<SPicture, 4> pictures{{
        {[&] { return DrillWindow(size); }, true},
        {[&] { return ExampleTrial(kAmmoniaAngle, size); }, false},
        {[&] { return ExampleTrial(kMethaneAtom, size); }, false},
        {[&] { return FeedbackWindow(size); }, true},
    }};
    for (int page = 1; page <= 4; ++page) {
        const SPicture& picture = pictures[page - 1];
        if (!english && !picture.showsTexts)
            continue;
        const QString path =
            folder.filePath(QStringLiteral("Instructions%1%2.png").arg(page).arg(suffix));
        const QImage image = picture.draw();
        if (image.isNull() || !image.save(path)) {
            err << "could not draw or write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
