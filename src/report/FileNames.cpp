/*
 * Shortens file paths to names that still tell the files apart, by taking parts from the end of
 * each cleaned absolute path until no different path ends the same way. The names come back in the
 * order of the paths.
 */
#include "FileNames.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The last count parts of parts, joined again.
QString Last(const QStringList& parts, qsizetype count) {
    // The count is capped, as a path compared with a longer one may have fewer parts than asked
    // for.
    return parts.mid(parts.size() - std::min(count, parts.size())).join(u'/');
}

} // namespace

QStringList ShortestDistinctNames(const QStringList& paths) {
    QList<QStringList> parts;
    for (const QString& path : paths)
        parts
            << QDir::cleanPath(QFileInfo(path).absoluteFilePath()).split(u'/', Qt::SkipEmptyParts);
    QStringList names;
    for (const QStringList& own : parts) {
        qsizetype count = 1;
        const auto clashes = [&](qsizetype n) {
            return std::any_of(parts.cbegin(), parts.cend(), [&](const QStringList& other) {
                return other != own && Last(other, n) == Last(own, n);
            });
        };
        // Stops at the full path at the latest. For /b/x.csv and /a/b/x.csv the first ends as
        // b/x.csv, all it has, and the second grows to a/b/x.csv.
        while (count < own.size() && clashes(count))
            ++count;
        names << Last(own, count);
    }
    return names;
}
