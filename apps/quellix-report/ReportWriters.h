#pragma once

#include "ReportLayout.h"
#include "ReportPaper.h"

#include "report/ClassReport.h"

#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <functional>

// The molecule of the trial of this name as the drill draws it; a null image when there is none.
using TrialPicture = std::function<QImage(const QString& trialName)>;

class CReportWriters {
    Q_DECLARE_TR_FUNCTIONS(CReportWriters)

public:
    // Each writes the whole report to path; the reason it could not, or an empty text.
    static QString WriteHtml(const QString& path, const SClassReport& report,
                             const TrialPicture& picture, const SReportLayout& layout = {});
    // On the paper the environment's locale prints on, unless asked for another.
    static QString
    WritePdf(const QString& path, const SClassReport& report, const TrialPicture& picture,
             QPageSize::PageSizeId paper = DefaultPaper(QProcessEnvironment::systemEnvironment()),
             const SReportLayout& layout = {});
    static QString WriteGradebook(const QString& path, const SClassReport& report);

    // The mistake when one of the outputs is one of the inputs, the same file by device and
    // inode, symlinks followed; empty when none is.
    static QString OutputReadAlso(const QStringList& outputs, const QStringList& inputs);
};
