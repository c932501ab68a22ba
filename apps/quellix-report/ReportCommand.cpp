/*
 * Turns the command line into an SReportCommand, or into the message for its first mistake. Parse
 * collects the raw values of the options in an array indexed by EOption, then checks them in turn
 * and fills the command; the helpers it uses return an empty string when all is well. Each public
 * method builds an SParser of its own, whose texts are translated as it is constructed. Help
 * therefore appears in the language installed at the time of the call, and the requested language
 * can be read before that.
 */
#include "ReportCommand.h"

#include "ReportPaper.h"

#include "common/Language.h"
#include "drill/CommandLine.h"

#include <QCommandLineParser>
#include <QProcessEnvironment>

namespace {

// These values index kOptions, SParser's options and the values in Parse. A new option needs its
// place here, before kOptionCount, and the same place in the table; a missing table entry would be
// left with a null name.
enum EOption {
    kPdf,
    kHtml,
    kGradebook,
    kStudent,
    kSince,
    kUntil,
    kLanguage,
    kPaper,
    kBelow,
    kSort,
    kByFile,
    kDeck,
    kOptionCount
};

struct SOptionText {
    const char* name;
    const char* valueName; // none for a switch
    const char* description;
};

// The table is built at compile time, before a translation is installed, so the texts are only
// marked here and translated by Tr. The context has to remain the class whose tr() looks them up.
constexpr SOptionText kOptions[kOptionCount] = {
    {"pdf", QT_TRANSLATE_NOOP("CReportCommandLine", "OUT"),
     QT_TRANSLATE_NOOP("CReportCommandLine", "Write the report as a PDF file, without a window.")},
    {"html", QT_TRANSLATE_NOOP("CReportCommandLine", "OUT"),
     QT_TRANSLATE_NOOP("CReportCommandLine", "Write the report as a web page, without a window.")},
    {"gradebook", QT_TRANSLATE_NOOP("CReportCommandLine", "OUT"),
     QT_TRANSLATE_NOOP("CReportCommandLine",
                       "Write each student's grades as a CSV file for a learning platform's "
                       "gradebook, without a window.")},
    {"student", QT_TRANSLATE_NOOP("CReportCommandLine", "NAME"),
     QT_TRANSLATE_NOOP("CReportCommandLine", "Only this student's answers.")},
    {"since", QT_TRANSLATE_NOOP("CReportCommandLine", "DATE"),
     QT_TRANSLATE_NOOP("CReportCommandLine",
                       "Only sessions started on this day (YYYY-MM-DD) or later.")},
    {"until", QT_TRANSLATE_NOOP("CReportCommandLine", "DATE"),
     QT_TRANSLATE_NOOP("CReportCommandLine",
                       "Only sessions started on this day (YYYY-MM-DD) or earlier.")},
    {"language", QT_TRANSLATE_NOOP("CReportCommandLine", "CODE"),
     QT_TRANSLATE_NOOP("CReportCommandLine", "The language of the report: en, de, es or fr.")},
    {"paper", QT_TRANSLATE_NOOP("CReportCommandLine", "SIZE"),
     QT_TRANSLATE_NOOP(
         "CReportCommandLine",
         "The PDF's paper: a4 or letter. By default the paper of LC_PAPER's locale.")},
    {"below", QT_TRANSLATE_NOOP("CReportCommandLine", "PERCENT"),
     QT_TRANSLATE_NOOP("CReportCommandLine",
                       "A student whose accuracy is below this needs help (default 60).")},
    {"sort", QT_TRANSLATE_NOOP("CReportCommandLine", "ORDER"),
     QT_TRANSLATE_NOOP("CReportCommandLine",
                       "The students in the PDF and the web page: by name (default) or by "
                       "accuracy, the lowest first.")},
    {"by-file", nullptr,
     QT_TRANSLATE_NOOP("CReportCommandLine",
                       "Group the report by class, a class for each results file, and compare "
                       "the classes.")},
    {"deck", QT_TRANSLATE_NOOP("CReportCommandLine", "FILE"),
     QT_TRANSLATE_NOOP("CReportCommandLine",
                       "The teacher's deck the answers may be to: its molecules are drawn and "
                       "named in the report.")},
};

struct SOrderName {
    const char* name;
    EStudentOrder order;
};

constexpr SOrderName kOrders[] = {{"name", EStudentOrder::kByName},
                                  {"accuracy", EStudentOrder::kByAccuracy}};

QString Tr(const char* text) {
    return CReportCommandLine::tr(text);
}

// The parser with the options in the language installed now.
struct SParser {
    QCommandLineParser parser;
    QList<QCommandLineOption> options;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            CReportCommandLine::tr("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               CReportCommandLine::tr("Show the version and exit.")};

    SParser() {
        parser.setApplicationDescription(CReportCommandLine::tr(
            "The class report: what the results files of Quellix show about a class."));
        // Appended in the table's order, which is what lets an EOption value pick its option from
        // the list.
        for (const SOptionText& text : kOptions)
            options << (text.valueName
                            ? QCommandLineOption(QString::fromLatin1(text.name),
                                                 Tr(text.description), Tr(text.valueName))
                            : QCommandLineOption(QString::fromLatin1(text.name),
                                                 Tr(text.description)));
        parser.addOptions(options);
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument(CReportCommandLine::tr("FILE"),
                                     CReportCommandLine::tr("Results files of Quellix."),
                                     CReportCommandLine::tr("FILE..."));
    }
};

// A single value of an option: the mistake when it is given twice.
QString Single(const QCommandLineParser& parser, const QCommandLineOption& option, QString& value) {
    // A switch has no values, so repeating --by-file is no mistake.
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        return CReportCommandLine::tr("--%1 is given more than once.").arg(option.names().front());
    // An option not given yields an empty string, the same as one given an empty value; where the
    // difference matters, Parse asks isSet.
    value = values.value(0);
    return {};
}

QString TakeOrder(const QString& text, EStudentOrder& order) {
    QStringList names;
    // The names are gathered along the way, so when no entry matches, the message can list them
    // all. The match is exact, including case, and a failure leaves order as it was.
    for (const SOrderName& entry : kOrders) {
        names << QString::fromLatin1(entry.name);
        if (text == names.back()) {
            order = entry.order;
            return {};
        }
    }
    return CReportCommandLine::tr("Unknown order '%1'. --sort takes %2.")
        .arg(text, names.join(QStringLiteral(", ")));
}

QString TakePercent(const QString& text, int& percent) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // 0 and 100 are both accepted, while "60%" and "59.5" fail in toInt. The caller's default is
    // overwritten only by a valid number.
    if (!ok || value < 0 || value > 100)
        return CReportCommandLine::tr("--below needs a whole percent from 0 to 100, not '%1'.")
            .arg(text);
    percent = value;
    return {};
}

QString TakeDate(const QString& text, const QString& name, QDate& date) {
    // Without the option the date stays null, which means no limit on that side.
    if (text.isEmpty())
        return {};
    date = QDate::fromString(text, Qt::ISODate);
    // Qt's ISO format also reads a date with a time behind it; the length of ten characters admits
    // the bare date alone.
    if (!date.isValid() || text.size() != 10)
        return CReportCommandLine::tr("--%1 needs a date as YYYY-MM-DD, not '%2'.").arg(name, text);
    return {};
}

} // namespace

SReportCommand CReportCommandLine::Parse(const QStringList& arguments, const QStringList& lossy) {
    SParser p;
    SReportCommand command;
    // Returns a copy of the command with whatever was filled in before the mistake, so only action
    // and error count in it.
    const auto fail = [&command](const QString& error) {
        command.action = SReportCommand::EAction::kError;
        command.error = error;
        return command;
    };
    // Unlike process(), parse() neither prints nor exits, so an unknown option or a missing value
    // comes back as an error text.
    if (!p.parser.parse(arguments))
        return fail(p.parser.errorText());
    // Decided before the values are checked, so --help works beside a wrong --below. With both
    // switches given, help wins.
    if (p.parser.isSet(p.help) || p.parser.isSet(p.version)) {
        command.action = p.parser.isSet(p.help) ? SReportCommand::EAction::kHelp
                                                : SReportCommand::EAction::kVersion;
        return command;
    }
    QString values[kOptionCount];
    for (int i = 0; i < kOptionCount; ++i) {
        const QString error = Single(p.parser, p.options.at(i), values[i]);
        if (!error.isEmpty())
            return fail(error);
    }
    for (const int file : {kPdf, kHtml, kGradebook, kDeck}) {
        const QCommandLineOption& option = p.options.at(file);
        const QString name = option.names().front();
        // An empty value, as in "--pdf=", would otherwise pass for the option not being there, and
        // the file would silently not be written.
        if (p.parser.isSet(option) && values[file].isEmpty())
            return fail(tr("--%1 needs a file name.").arg(name));
        if (const QString error = LossyFileName(lossy, name, values[file]); !error.isEmpty())
            return fail(error);
    }
    command.pdf = values[kPdf];
    command.html = values[kHtml];
    command.gradebook = values[kGradebook];
    command.deck = values[kDeck];
    command.byFile = p.parser.isSet(p.options.at(kByFile));
    command.filter.student = values[kStudent];
    command.language = values[kLanguage];
    // An empty language is let through and stays empty in the command, which leaves the choice to
    // the caller.
    if (!command.language.isEmpty() && !SupportedLanguages().contains(command.language))
        return fail(tr("Unknown language '%1'. Quellix speaks %2.")
                        .arg(command.language, SupportedLanguages().join(QStringLiteral(", "))));
    if (values[kPaper].isEmpty()) {
        command.paper = DefaultPaper(QProcessEnvironment::systemEnvironment());
    } else if (const auto paper = PaperNamed(values[kPaper])) {
        command.paper = *paper;
    } else {
        return fail(tr("Unknown paper '%1'. The report prints on %2.")
                        .arg(values[kPaper], PaperNames().join(QStringLiteral(", "))));
    }
    // All four calls run while the list is built, before the first result is looked at; the list's
    // order decides which mistake is reported, so a wrong --sort comes before a wrong --below.
    // Empty values for order and percent leave the command's defaults in place.
    for (const QString& error :
         {values[kSort].isEmpty() ? QString() : TakeOrder(values[kSort], command.order),
          values[kBelow].isEmpty() ? QString()
                                   : TakePercent(values[kBelow], command.help.belowPercent),
          TakeDate(values[kSince], QStringLiteral("since"), command.filter.since),
          TakeDate(values[kUntil], QStringLiteral("until"), command.filter.until)}) {
        if (!error.isEmpty())
            return fail(error);
    }
    // Compared only when both limits are given. The same day for both is allowed and selects that
    // one day.
    if (command.filter.since.isValid() && command.filter.until.isValid() &&
        command.filter.until < command.filter.since)
        return fail(tr("--until lies before --since."));
    command.files = p.parser.positionalArguments();
    // Files are required only for a headless run; otherwise the command is returned with an empty
    // list.
    if (command.Headless() && command.files.isEmpty())
        return fail(tr("No results file is given."));
    return command;
}

QString CReportCommandLine::RequestedLanguage(const QStringList& arguments) {
    SParser p;
    // The result is ignored, as reporting mistakes is left to Parse. The language is not checked
    // here either, and one given twice counts as none.
    p.parser.parse(arguments);
    const QStringList values = p.parser.values(p.options.at(kLanguage));
    return values.size() == 1 ? values.front() : QString();
}

QString CReportCommandLine::Usage() {
    SParser p;
    return p.parser.helpText();
}
