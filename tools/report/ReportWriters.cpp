#include "ReportWriters.h"

#include "ReportHtml.h"
#include "ReportTexts.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <optional>
#include <utility>

#include <sys/stat.h>

namespace {

// Pixels a point in the pictures put into the PDF, so that they print sharp.
constexpr double kPdfImageScale = 3.0;
constexpr int kPicturePixels = 240;
constexpr int kPicturePoints = 150;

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

QByteArray PngData(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QImage Picture(const TrialPicture& picture, const STrialReport& trial) {
    return trial.trial < 0 || !picture ? QImage() : picture(trial.trial);
}

QString CannotWrite(const QString& path, const QString& reason) {
    return CReportWriters::tr("%1 cannot be written: %2").arg(path, reason);
}

// A write cut short sets no error of its own: a full disk takes what fits and tells why only when
// the rest is written.
bool WroteAll(QFileDevice& file, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return file.error() == QFileDevice::NoError;
}

// A device or a pipe named as the output is written to as it is.
QString WriteThrough(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !WroteAll(file, bytes) || !file.flush())
        return CannotWrite(path, file.errorString());
    return {};
}

// A file is written whole or not at all: beside the target, synced, and renamed over it only
// when every byte got there, so that a full disk leaves an earlier report as it was.
QString Save(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir())
        return WriteThrough(path, bytes);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return CannotWrite(path, file.errorString());
    if (!WroteAll(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return CannotWrite(path, reason);
    }
    if (!file.commit())
        return CannotWrite(path, file.errorString());
    return {};
}

// The file a path names, symlinks followed; none when there is none.
std::optional<std::pair<dev_t, ino_t>> Identity(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

} // namespace

QByteArray CReportWriters::Html(const SClassReport& report, const TrialPicture& picture) {
    SReportMedia media;
    media.chart = [](const SBarChart& chart) { return ChartSvg(chart); };
    media.picture = [&picture](const STrialReport& trial) {
        const QImage image = Picture(picture, trial);
        if (image.isNull())
            return QString();
        return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%2\" "
                              "alt=\"%3\">")
            .arg(QString::fromLatin1(PngData(image).toBase64()), QString::number(kPicturePixels),
                 CReportTexts::TrialTitle(trial).toHtmlEscaped());
    };
    const QString page =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>%2</title>\n<style>%3</style>\n</head>\n<body>\n%4</body>\n"
                       "</html>\n")
            .arg(QLocale().bcp47Name(), CReportTexts::Title(report.overview).toHtmlEscaped(),
                 QString::fromLatin1(kPageStyle), ReportBody(report, media));
    return page.toUtf8();
}

QString CReportWriters::WriteHtml(const QString& path, const SClassReport& report,
                                  const TrialPicture& picture) {
    return Save(path, Html(report, picture));
}

QString CReportWriters::WritePdf(const QString& path, const SClassReport& report,
                                 const TrialPicture& picture, QPageSize::PageSizeId paper) {
    QTextDocument document;
    document.setDefaultStyleSheet(QStringLiteral(
        "h2.section { page-break-before: always; } th { background-color: #eeeeee; }"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10.0);
    document.setDefaultFont(font);
    int count = 0;
    SReportMedia media;
    media.chart = [&](const SBarChart& chart) {
        const QString name = QStringLiteral("chart:%1").arg(++count);
        document.addResource(QTextDocument::ImageResource, QUrl(name),
                             ChartImage(chart, kPdfImageScale));
        const QSizeF size = chart.Size();
        return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
            .arg(name)
            .arg(qRound(size.width()))
            .arg(qRound(size.height()));
    };
    media.picture = [&](const STrialReport& trial) {
        const QImage image = Picture(picture, trial);
        if (image.isNull())
            return QString();
        const QString name = QStringLiteral("picture:%1").arg(++count);
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
        return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\">")
            .arg(name)
            .arg(kPicturePoints);
    };
    document.setHtml(ReportBody(report, media));
    // Made in memory and written at once, so that a write cut short is seen.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(paper));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(CReportTexts::Title(report.overview));
        writer.setCreator(QStringLiteral("quellix-report"));
        document.print(&writer);
    }
    return Save(path, pdf);
}

QString CReportWriters::OutputReadAlso(const QStringList& outputs, const QStringList& inputs) {
    for (const QString& output : outputs) {
        const auto written = Identity(output);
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
