#include "ClassGroups.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

QString ClassName(const QString& shownFile) {
    const QLatin1StringView extension(".csv");
    return shownFile.endsWith(extension, Qt::CaseInsensitive) && shownFile.size() > extension.size()
               ? shownFile.chopped(extension.size())
               : shownFile;
}

QList<SClassGroup> BuildClassGroups(const SMergedResults& merged, const SReportFilter& filter,
                                    const SHelpOptions& help) {
    QList<SClassGroup> groups;
    for (int file = 0; file < merged.files.size(); ++file) {
        SReportFilter ofFile = filter;
        ofFile.file = file;
        SClassReport report = BuildClassReport(merged, ofFile, help);
        if (report.overview.accuracy.answers == 0)
            continue;
        report.overview.files = QStringList{merged.files.at(file)};
        groups << SClassGroup{ClassName(merged.files.at(file)), std::move(report)};
    }
    // The C locale's collator compares code points and knows no numbers: "10a" would come
    // before "4b".
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setNumericMode(true);
    std::sort(groups.begin(), groups.end(), [&](const SClassGroup& a, const SClassGroup& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return groups;
}
