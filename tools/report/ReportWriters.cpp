/*
 * Writes the class report as an HTML page or a PDF, and tells whether an output is also one of the
 * inputs. Both formats hand Save a function that writes to a device; Save chooses between
 * replacing a file and writing straight to a device or pipe. Errors travel back as text, and an
 * empty text means success.
 */
#include "ReportWriters.h"

#include "ReportHtml.h"
#include "ReportPdf.h"
#include "ReportTexts.h"
#include "WholeWrites.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <optional>
#include <utility>

#include <sys/stat.h>

namespace {

// Width and height the page gives each picture, whatever the size of the image itself.
constexpr int kPicturePixels = 240;

// Read as Latin-1 when put into the page, so it must keep to those characters. The print rules
// start each section on a new page and keep a trial's table in one piece.
const char kPageStyle[] = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 11pt; color: #000; margin: 2em; }
h1 { font-size: 20pt; }
h2 { font-size: 15pt; border-bottom: 1px solid #888; margin-top: 1.5em; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { border: 1px solid #aaa; padding: 3px 6px; text-align: left; vertical-align: top; }
table.trial td { border: none; }
svg, img { vertical-align: top; margin: 2px; }
@media print {
  body { margin: 0; }
  h2.section { break-before: page; page-break-before: always; }
  h3, table.trial { break-inside: avoid; page-break-inside: avoid; }
}
)";

// Writes the report to a device; the reason it could not, or an empty text.
using Writing = std::function<QString(QIODevice&)>;

QByteArray PngData(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Gives a null image when there is no picture function or the trial's number is negative; Html
// then leaves the picture out.
QImage Picture(const TrialPicture& picture, const STrialReport& trial) {
    return trial.trial < 0 || !picture ? QImage() : picture(trial.trial);
}

QString CannotWrite(const QString& path, const QString& reason) {
    return CReportWriters::tr("%1 cannot be written: %2").arg(path, reason);
}

// Writes through a device that holds back nothing it was given: the reason it could not, or
// an empty text.
QString WriteWhole(QFileDevice& file, const Writing& write) {
    CWholeWrites whole(file);
    const QString reason = write(whole);
    // A failure of the device goes before the writer's own reason. For HTML it is the only sign of
    // one, as that writer ignores what write() returns.
    if (!whole.Finish())
        return whole.Failure();
    return reason;
}

// A device or a pipe named as the output is written to as it is.
QString WriteThrough(const QString& path, const Writing& write) {
    // Opened under its own name, since a rename would put a plain file in the place of the device
    // or pipe.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return CannotWrite(path, file.errorString());
    const QString reason = WriteWhole(file, write);
    return reason.isEmpty() ? QString() : CannotWrite(path, reason);
}

// A file is written whole or not at all: beside the target, synced, and renamed over it only
// when every byte got there, so that a full disk leaves an earlier report as it was.
QString Save(const QString& path, const Writing& write) {
    const QFileInfo target(path);
    // A path that does not exist yet goes on to QSaveFile, and so does a directory, whose open()
    // fails with a reason to show.
    if (target.exists() && !target.isFile() && !target.isDir())
        return WriteThrough(path, write);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return CannotWrite(path, file.errorString());
    const QString reason = WriteWhole(file, write);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return CannotWrite(path, reason);
    }
    // The target changes only here, so an error up to this point leaves it alone, and a failed
    // commit must be reported too.
    if (!file.commit())
        return CannotWrite(path, file.errorString());
    return {};
}

// The file a path names, symlinks followed; none when there is none.
std::optional<std::pair<dev_t, ino_t>> Identity(const QString& path) {
    // Device and inode together name a file, so two paths to it match even when they differ as
    // text, as with a hard link.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

} // namespace

// Only the US system gets Letter; the UK's imperial system gets A4 like the rest.
QPageSize ReportPageSize(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QByteArray CReportWriters::Html(const SClassReport& report, const TrialPicture& picture) {
    SReportMedia media;
    media.chart = [](const SBarChart& chart) { return ChartSvg(chart); };
    // Holds the caller's picture function by reference, so media must not outlive this call. The
    // image goes into the page as base64, which leaves the page with no picture files beside it.
    media.picture = [&picture](const STrialReport& trial) {
        const QImage image = Picture(picture, trial);
        if (image.isNull())
            return QString();
        // %2 stands twice, for width and height. The title is escaped because it sits inside a
        // quoted attribute.
        return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%2\" "
                              "alt=\"%3\">")
            .arg(QString::fromLatin1(PngData(image).toBase64()), QString::number(kPicturePixels),
                 CReportTexts::TrialTitle(trial).toHtmlEscaped());
    };
    // All four texts go in with one arg() call, so a %1 within the report's body is not taken for
    // a place to fill. The body is markup and goes in unescaped.
    const QString page =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>%2</title>\n<style>%3</style>\n</head>\n<body>\n%4</body>\n"
                       "</html>\n")
            .arg(QLocale().bcp47Name(), CReportTexts::Title().toHtmlEscaped(),
                 QString::fromLatin1(kPageStyle), ReportBody(report, media));
    return page.toUtf8();
}

QString CReportWriters::WriteHtml(const QString& path, const SClassReport& report,
                                  const TrialPicture& picture) {
    // The page is complete in memory before Save opens anything.
    const QByteArray page = Html(report, picture);
    return Save(path, [&page](QIODevice& device) {
        device.write(page);
        return QString();
    });
}

QString CReportWriters::WritePdf(const QString& path, const SClassReport& report,
                                 const TrialPicture& picture) {
    return Save(path, [&](QIODevice& device) {
        // Takes the system's locale for the paper, not the program's default one, which can be set
        // to another.
        return WriteReportPdf(device, report, picture, ReportPageSize(QLocale::system()));
    });
}

QString CReportWriters::OutputReadAlso(const QStringList& outputs, const QStringList& inputs) {
    for (const QString& output : outputs) {
        const auto written = Identity(output);
        // An output that does not exist yet cannot be an input. Without this test it would also
        // equal a missing input, as two empty optionals compare equal.
        if (!written)
            continue;
        for (const QString& input : inputs) {
            if (Identity(input) == written)
                return tr("%1 is also read as a results file; the report would replace it.")
                    .arg(output);
        }
    }
    return {};
}
