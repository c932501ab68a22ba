#pragma once

#include "ReportLayout.h"

#include "report/ReportFilter.h"
#include "report/StudentsNeedingHelp.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QString>
#include <QStringList>

// What the command line of quellix-report asks.
struct SReportCommand {
    enum class EAction { kRun, kHelp, kVersion, kError };

    EAction action = EAction::kRun;
    QString error;
    QStringList files;
    QString pdf;       // --pdf OUT; empty: none
    QString html;      // --html OUT; empty: none
    QString gradebook; // --gradebook OUT; empty: none
    QString deck;      // --deck FILE; empty: none
    QString language;
    QPageSize::PageSizeId paper = QPageSize::A4; // --paper, or the locale's
    SReportFilter filter;
    SHelpOptions help;
    EStudentOrder order = EStudentOrder::kByName;
    bool byFile = false; // a class for each file

    // With an output file the report is written and no window opens.
    bool Headless() const { return !pdf.isEmpty() || !html.isEmpty() || !gradebook.isEmpty(); }
};

class CReportCommandLine {
    Q_DECLARE_TR_FUNCTIONS(CReportCommandLine)

public:
    // arguments: with the program name first, as QCoreApplication::arguments() has them; lossy:
    // those whose bytes the text does not give back (see DecodeArguments).
    static SReportCommand Parse(const QStringList& arguments, const QStringList& lossy = {});
    // The --language value as given, even when the rest is wrong, for the language of the texts.
    static QString RequestedLanguage(const QStringList& arguments);
    static QString Usage();
};
