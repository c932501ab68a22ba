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
constexpr int kPicturePoints = 150;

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
    QByteArray page;
    QBuffer buffer(&page);
    buffer.open(QIODevice::WriteOnly);
    WriteHtmlPage(buffer, report, picture);
    return page;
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
