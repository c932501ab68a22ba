/*
 * Splits merged results into one report for each file that has answers. ClassFiles names and sorts
 * those files, then BuildClassGroups narrows the filter to each in turn and leaves out the reports
 * that end up without answers.
 */
#include "ClassGroups.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <vector>

// "4b.CSV" becomes "4b", while a file called just ".csv" keeps its name rather than ending up with
// none.
QString ClassName(const QString& shownFile) {
    const QLatin1StringView extension(".csv");
    return shownFile.endsWith(extension, Qt::CaseInsensitive) && shownFile.size() > extension.size()
               ? shownFile.chopped(extension.size())
               : shownFile;
}

QList<SClassFile> ClassFiles(const SMergedResults& merged) {
    // Answers refer to their file by its index in numberedFiles, so one pass over them marks the
    // files to list.
    std::vector<char> answered(static_cast<std::size_t>(merged.numberedFiles.size()), 0);
    for (const SMergedAnswer& answer : merged.answers)
        answered[static_cast<std::size_t>(answer.file)] = 1;
    QList<SClassFile> classes;
    for (int file = 0; file < merged.numberedFiles.size(); ++file) {
        if (answered[static_cast<std::size_t>(file)])
            classes << SClassFile{ClassName(merged.numberedFiles.at(file)), file};
    }
    // The C locale's collator compares code points and knows no numbers: "10a" would come
    // before "4b".
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setNumericMode(true);
    // Stable, so files whose names compare equal keep the order of numberedFiles.
    std::stable_sort(classes.begin(), classes.end(), [&](const SClassFile& a, const SClassFile& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return classes;
}

QList<SClassGroup> BuildClassGroups(const SMergedResults& merged, const SReportFilter& filter,
                                    const SHelpOptions& help, const ITrialCatalogue* deck) {
    QList<SClassGroup> groups;
    for (const SClassFile& file : ClassFiles(merged)) {
        // A copy, so the caller's filter stays as it is; a file set there is replaced.
        SReportFilter ofFile = filter;
        ofFile.file = file.file;
        SClassReport report = BuildClassReport(merged, ofFile, help, deck);
        if (report.overview.accuracy.answers == 0)
            continue;
        report.overview.files = QStringList{merged.numberedFiles.at(file.file)};
        groups << SClassGroup{file.name, std::move(report)};
    }
    return groups;
}
