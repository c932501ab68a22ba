// render-svg-icon INPUT.svg OUTPUT.png SIZE
// Renders INPUT at SIZE × SIZE pixels with a transparent background. It reads the SVG through
// QImageReader, so it needs only Qt's SVG image plugin at run time (Debian: libqt6svg6).
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    bool sizeOk = false;
    const int size = args.size() == 4 ? args[3].toInt(&sizeOk) : 0;
    if (!sizeOk || size <= 0) {
        err << "usage: render-svg-icon INPUT.svg OUTPUT.png SIZE\n";
        return 2;
    }

    QImageReader reader(args[1], "svg");
    reader.setScaledSize(QSize(size, size));
    reader.setBackgroundColor(Qt::transparent);
    const QImage image = reader.read();
    if (image.isNull()) {
        err << args[1] << ": " << reader.errorString() << '\n';
        return 1;
    }
    if (!image.convertToFormat(QImage::Format_ARGB32).save(args[2], "png")) {
        err << args[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
