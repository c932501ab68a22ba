#include "ReportWriters.h"

#include "ReportGradebook.h"
#include "ReportHtml.h"
#include "ReportPdf.h"
#include "ReportTexts.h"
#include "WholeWrites.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <optional>
#include <utility>

#include <sys/stat.h>

namespace {

// Writes the report to a device; the reason it could not, or an empty text.
using Writing = std::function<QString(QIODevice&)>;

QString CannotWrite(const QString& path, const QString& reason) {
    return CReportWriters::tr("%1 cannot be written: %2").arg(path, reason);
}

// Writes through a device that holds back nothing it was given: the reason it could not, or
// an empty text.
QString WriteWhole(QFileDevice& file, const Writing& write) {
    CWholeWrites whole(file);
    const QString reason = write(whole);
    if (!whole.Finish())
        return whole.Failure();
    return reason;
}

// A device or a pipe named as the output is written to as it is.
QString WriteThrough(const QString& path, const Writing& write) {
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

QString CReportWriters::WriteHtml(const QString& path, const SClassReport& report,
                                  const TrialPicture& picture, const SReportLayout& layout) {
    return Save(path,
                [&](QIODevice& device) { return WriteHtmlPage(device, report, picture, layout); });
}

QString CReportWriters::WritePdf(const QString& path, const SClassReport& report,
                                 const TrialPicture& picture, QPageSize::PageSizeId paper,
                                 const SReportLayout& layout) {
    return Save(path, [&](QIODevice& device) {
        return WriteReportPdf(device, report, picture, QPageSize(paper), layout);
    });
}

QString CReportWriters::WriteGradebook(const QString& path, const SClassReport& report) {
    return Save(path, [&](QIODevice& device) { return ::WriteGradebook(device, report); });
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
