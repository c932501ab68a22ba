// Damaged files around the program: instruction pictures that cannot be shown, settings files of
// garbage or with the window far off screen, and a missing help page.

#include "BadPng.h"
#include "DrillFixture.h"
#include "ModalAnswerer.h"

#include "app/InstructionPages.h"
#include "common/DataFiles.h"
#include "dialogs/InstructionsDlg.h"
#include "dialogs/InstructionsPicture.h"
#include "widgets/TemplateControls.h"
#include "res/ResourceIds.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include <random>

namespace {

// What stands at a picture's path while the instruction pages are shown. MakePicture creates each
// kind, and the page test decides from the kind what the page must show.
enum class EPicture {
    kEmpty,
    kTruncated,
    kRandomBytes,
    kClaimsHugeSize,
    kDirectory,
    kUnreadable,
    kLoopingLink,
    kNamedPipe,
    kMissing,
    kLargerThanThePage,
};

// qRgb sets the alpha byte to 255, so comparisons with drawn pixels mask both sides with 0xffffff.
constexpr QRgb kPictureColour = qRgb(20, 160, 60);

QByteArray Png(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Noise hardly compresses, so the file stays large and half of it still holds pixel data. The size
// seeds the generator, which gives the same picture in each run.
QByteArray NoisyPng(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    std::mt19937 noise(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, noise() & 0xffffffu);
    }
    return Png(image);
}

// A short write counts as failure too, so a test never goes on with a file that is only partly
// there.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Puts a picture of the given kind at path; false when the file system refused.
bool MakePicture(EPicture kind, const QString& path) {
    switch (kind) {
    case EPicture::kEmpty:
        return WriteBytes(path, {});
    // The first half keeps the PNG header with its 64 x 64 size, so a decoder can start on the
    // picture before the data runs out.
    case EPicture::kTruncated: {
        const QByteArray png = NoisyPng(64);
        return WriteBytes(path, png.left(png.size() / 2));
    }
    case EPicture::kRandomBytes: {
        // The fixed seed makes the same 5000 bytes each time, so a failure can be repeated.
        std::mt19937 noise(7);
        QByteArray bytes(5000, '\0');
        for (char& c : bytes)
            c = char(noise());
        return WriteBytes(path, bytes);
    }
    case EPicture::kClaimsHugeSize:
        return WriteBytes(path, PngClaiming(100000, 100000));
    case EPicture::kDirectory:
        return QDir().mkpath(path);
    case EPicture::kUnreadable:
        // The bytes must be written first, because afterwards the file has no permissions left,
        // not even for its owner.
        return WriteBytes(path, PngClaiming(4, 4)) &&
               QFile::setPermissions(path, QFileDevice::Permissions());
    case EPicture::kLoopingLink:
        // The link's target is its own path, so following it never arrives at a file.
        return QFile::link(path, path);
    case EPicture::kNamedPipe:
        // Opening a named pipe for reading normally blocks until a writer appears, and here none
        // does, so a page that simply opened it would hang.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case EPicture::kMissing:
        // Nothing is created, and that counts as success, because the absent file is the case
        // wanted.
        return true;
    case EPicture::kLargerThanThePage: {
        QImage image(1600, 1200, QImage::Format_RGB32);
        image.fill(kPictureColour);
        return image.save(path, "PNG");
    }
    }
    return false;
}

// What a page shows of its picture.
struct SPageShown {
    QString title;
    QString text;
    QSize picture;       // 0 x 0 when there is none
    QSize area;          // the picture's place on the page
    QRgb areaCentre = 0; // as drawn
};

} // namespace

// Lets QVariant carry the enum, which addColumn and QFETCH need for a column of this type.
Q_DECLARE_METATYPE(EPicture)

class TestBadFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SDrillFixture::InitSettings(QStringLiteral("QuellixBadFiles")); }
    // Runs before each test row, so a window position saved by one row cannot reach the next.
    void init() { QSettings().clear(); }

    void everyPageShowsWhateverItsPicture_data() {
        QTest::addColumn<EPicture>("kind");
        QTest::newRow("empty") << EPicture::kEmpty;
        QTest::newRow("truncated") << EPicture::kTruncated;
        QTest::newRow("random bytes") << EPicture::kRandomBytes;
        QTest::newRow("png claiming 100000 x 100000") << EPicture::kClaimsHugeSize;
        QTest::newRow("directory") << EPicture::kDirectory;
        QTest::newRow("no read permission") << EPicture::kUnreadable;
        QTest::newRow("link to itself") << EPicture::kLoopingLink;
        QTest::newRow("named pipe") << EPicture::kNamedPipe;
        QTest::newRow("missing") << EPicture::kMissing;
        QTest::newRow("larger than the page") << EPicture::kLargerThanThePage;
    }

    void everyPageShowsWhateverItsPicture() {
        QFETCH(EPicture, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The page's picture path is appended directly, so the folder must end in a slash.
        const QString folder = dir.path() + QStringLiteral("/");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("Data/Instructions")));
        QStringList paths;
        for (int i = 0; i < kInstructionPageCount; ++i) {
            paths << folder + QString::fromUtf16(InstructionPage(i).picture);
            QVERIFY(MakePicture(kind, paths.back()));
        }
        // Permissions do not stop every user (root); then the file is simply a good picture.
        const bool readable =
            kind == EPicture::kUnreadable && QFile(paths.front()).open(QIODevice::ReadOnly);

        QList<SPageShown> pages;
        // Stands in for the user: for each instruction page it records what is shown and then
        // presses Next, which moves the sequence on. Any other modal window is closed, so that the
        // test does not wait for it.
        CModalAnswerer answerer([&pages](QWidget* modal) {
            auto* dialog = qobject_cast<CInstructionsDlg*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            const auto* picture =
                dialog->findChild<CInstructionsPicture*>(ControlName(IDC_INSTRUCTIONS_PICTURE));
            const QImage drawn = dialog->grab().toImage();
            // The grabbed image is measured in device pixels and the geometry in logical ones. At
            // a ratio of 2, a centre of (100, 80) is read at (200, 160).
            const QPoint centre = picture->geometry().center() * dialog->devicePixelRatio();
            pages << SPageShown{
                dialog->findChild<QLabel*>(ControlName(IDC_INSTRUCTIONS_TITLE))->text(),
                dialog->findChild<QLabel*>(ControlName(IDC_INSTRUCTIONS_TEXT))->text(),
                picture->Image().size(), picture->size(), drawn.pixel(centre) & 0xffffffu};
            dialog->findChild<QPushButton*>(ControlName(IDC_INSTRUCTIONS_NEXT))->click();
        });
        QWidget owner;
        QVERIFY(RunInstructionSequence(&owner, folder));

        QCOMPARE(pages.size(), kInstructionPageCount);
        for (int i = 0; i < kInstructionPageCount; ++i) {
            // Title and text are compared for every kind of picture, so a bad picture must not
            // cost the page its words.
            QCOMPARE(pages[i].title, QString::fromUtf16(InstructionPage(i).title));
            QCOMPARE(pages[i].text, QString::fromUtf16(InstructionPage(i).text));
            const QSize picture = pages[i].picture;
            switch (kind) {
            case EPicture::kLargerThanThePage:
                // Cut to its place, not scaled.
                QCOMPARE(picture, QSize(1600, 1200));
                QVERIFY(picture.width() > pages[i].area.width());
                QVERIFY(picture.height() > pages[i].area.height());
                QCOMPARE(pages[i].areaCentre, kPictureColour & 0xffffffu);
                break;
            case EPicture::kTruncated:
                // The decoder may keep the rows it could read.
                QVERIFY(picture.isEmpty() || picture == QSize(64, 64));
                break;
            case EPicture::kUnreadable:
                QCOMPARE(picture, readable ? QSize(4, 4) : QSize(0, 0));
                break;
            // A null QImage has size 0 x 0, so these kinds must leave the page with no picture at
            // all.
            default:
                QCOMPARE(picture, QSize(0, 0));
                break;
            }
        }
    }

    void settingsStillGiveAUsableWindow_data() {
        QTest::addColumn<QByteArray>("file");
        // Each row uses one column: a valid rectangle is saved through a real window, while a null
        // one means that the bytes in the other column become the settings file.
        QTest::addColumn<QRect>("saved");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        std::mt19937 noise(11);
        QByteArray garbage(4096, '\0');
        for (char& c : garbage)
            c = char(noise());
        QTest::newRow("random bytes") << garbage << QRect();
        QTest::newRow("values of the wrong kind")
            << QByteArray("[MainFrame]\nGeometry=12345\nState=@Variant(\\0\\xff\\x1)\n"
                          "StatusBar=perhaps\n[%General]\n\xff\xfe=\n")
            << QRect();
        QTest::newRow("far off screen") << QByteArray() << QRect(40000, 30000, 800, 600);
        QTest::newRow("far off screen, negative")
            << QByteArray() << QRect(-40000, -30000, 800, 600);
        // On a screen 1920 pixels wide starting at 0, right() is 1919, so the window starts at
        // 1879 and only 41 of its 800 columns are on the screen.
        QTest::newRow("mostly off the right edge")
            << QByteArray() << QRect(screen.right() - 40, screen.top() + 50, 800, 600);
        QTest::newRow("larger than the screen") << QByteArray() << QRect(0, 0, 20000, 15000);
        QTest::newRow("one pixel") << QByteArray() << QRect(200, 200, 1, 1);
    }

    void settingsStillGiveAUsableWindow() {
        QFETCH(QByteArray, file);
        QFETCH(QRect, saved);
        // The first window lives only inside this block, so it is gone before the window under
        // test reads the settings.
        if (saved.isValid()) {
            CMainFrame before;
            before.setGeometry(saved);
            before.SaveWindowState();
        } else {
            const QString path = QSettings().fileName();
            // The settings folder may not exist yet, and opening a file for writing does not
            // create it.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(WriteBytes(path, file));
        }

        // As the program starts.
        CMainFrame frame;
        frame.RestoreWindowState();
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // Replaces the block feedback with a function that shows nothing and returns true.
        frame.Session().m_fnBlockFeedback = [](const CQuellixDoc&) { return true; };
        frame.Session().NextTrial();

        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // frameGeometry() includes the title bar and borders, so these must be on the screen too,
        // not just the contents.
        QVERIFY2(screen.contains(frame.frameGeometry()),
                 qPrintable(QStringLiteral("window at %1, %2, %3 x %4")
                                .arg(frame.frameGeometry().x())
                                .arg(frame.frameGeometry().y())
                                .arg(frame.frameGeometry().width())
                                .arg(frame.frameGeometry().height())));
        QVERIFY(frame.width() >= frame.minimumSizeHint().width());
        QVERIFY(frame.height() >= frame.minimumSizeHint().height());
        for (int i = 0; i < 4; ++i) {
            const CRoundButton* button = frame.ControlView().AnswerButton(i);
            QVERIFY(button->isVisible());
            // Button positions are relative to their parent, so they are mapped to global
            // coordinates before being compared with the screen.
            QVERIFY(screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())));
        }
        CRoundButton* button = frame.ControlView().AnswerButton(2);
        // The click goes to the centre that the button itself stores, which need not be the middle
        // of the widget.
        QTest::mouseClick(button, Qt::LeftButton, {},
                          QPoint(button->m_nCentreX, button->m_nCentreY));
        // One recorded response proves that the click reached the running trial, not merely that
        // the button was visible.
        QCOMPARE(int(frame.Document().m_responses.size()), 1);
    }

    void missingHelpPageGivesItsMessage() {
        // The test needs the page to be absent, so it stops here if one exists. The path is kept
        // because the message must name it.
        const QString page = FindDataFile(QStringLiteral("quellix.html"));
        QVERIFY2(!QFileInfo::exists(page), qPrintable(page + " is left over"));
        SDrillFixture f;
        QVERIFY(f.frame->isActiveWindow());
        QList<QUrl> opened;
        f.frame->m_fnOpenUrl = [&opened](const QUrl& url) {
            opened << url;
            return true;
        };
        QStringList messages;
        // Every modal window is closed so that the key press can return, but only message boxes
        // add their text to the list.
        CModalAnswerer answerer([&messages](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                messages << box->text();
            modal->close();
        });
        QTest::keyClick(f.frame.get(), Qt::Key_F1);
        // Comparing the whole list also checks that the message appears exactly once, with the
        // path in the platform's own separators.
        QCOMPARE(messages, QStringList(QStringLiteral("The help page %1 could not be found.")
                                           .arg(QDir::toNativeSeparators(page))));
        QVERIFY(opened.isEmpty());
    }
};

QTEST_MAIN(TestBadFiles)
#include "tst_badfiles.moc"
