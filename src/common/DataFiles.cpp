#include "DataFiles.h"

#include "ModuleDirectory.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Every data folder holds the help page, so it tells the two places apart.
const QString kMarker = QStringLiteral("quellix.html");

} // namespace

QString DataDirectory() {
    const QString beside = GetModuleDirectory();
    const QString installed = QDir::cleanPath(beside + QStringLiteral("../share/quellix"));
    if (!QFileInfo::exists(beside + kMarker) &&
        QFileInfo::exists(installed + QLatin1Char('/') + kMarker))
        return installed + QLatin1Char('/');
    return beside;
}

QString FindDataFile(const QString& relativePath) {
    return DataDirectory() + relativePath;
}
