/*
 * Checks the images in the program's Qt resources: that they decode at the expected size, and that
 * the toolbar's draw something on a transparent ground. Qt Test runs a test once for each row that
 * its _data twin adds, so a failure names the image. The resources are set up in initTestCase,
 * which runs before those tables and tests.
 */
#include "common/BuildInfo.h"
#include "res/Resources.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {

const char* const kToolbarImages[] = {
    ":/toolbar/zoom-in.svg",        ":/toolbar/zoom-out.svg",
    ":/toolbar/labels.svg",         ":/toolbar/start-animation.svg",
    ":/toolbar/stop-animation.svg", ":/toolbar/home.svg",
    ":/toolbar/help.svg",
};

const QStringList kAppIconSizes = QStringLiteral(QUELLIX_ICON_SIZES).split(QLatin1Char(','));

// A pixel counts in full however faint it is: at 16×16, 77 of 256 pixels pass the 0.3 limit below
// and 76 fail. An empty image would divide by zero, so the caller compares the size first.
double CoveredFraction(const QImage& image) {
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return double(covered) / (image.width() * image.height());
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitQuellixResources(); }

    void imageHasItsDesignSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        for (const char* path : kToolbarImages)
            QTest::newRow(path) << QString::fromLatin1(path) << 16;
        QTest::newRow(":/icons/quellix.svg") << QStringLiteral(":/icons/quellix.svg") << 256;
        for (const QString& size : kAppIconSizes) {
            const QString path = QStringLiteral(":/icons/quellix-%1.png").arg(size);
            QTest::newRow(qPrintable(path)) << path << size.toInt();
        }
    }

    void imageHasItsDesignSize() {
        QFETCH(QString, path);
        QFETCH(int, size);
        QImageReader reader(path);
        QCOMPARE(reader.size(), QSize(size, size));
        // A size can come from the header alone, so the pixels are decoded too.
        QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));
    }

    // Through QIcon, as the toolbar loads them: drawn shapes on a transparent ground at 1× and 2×.
    void toolbarIconDrawsOnTransparentGround_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("pixels");
        for (const char* path : kToolbarImages)
            for (int pixels : {16, 32})
                QTest::addRow("%s@%d", path, pixels) << QString::fromLatin1(path) << pixels;
    }

    void toolbarIconDrawsOnTransparentGround() {
        QFETCH(QString, path);
        QFETCH(int, pixels);
        const QImage image = QIcon(path).pixmap(QSize(pixels, pixels)).toImage();
        QCOMPARE(image.size(), QSize(pixels, pixels));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QVERIFY2(CoveredFraction(image) > 0.3, "the image draws little or nothing");
    }
};

// QPixmap needs a GUI application, which this macro creates.
QTEST_MAIN(TestResources)
#include "tst_resources.moc"
