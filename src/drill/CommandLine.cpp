/*
 * Turns the program's arguments into an SCommandLine and prints the outcome when the drill is not
 * to run. One table of options serves both ends: the constructor registers its rows with the Qt
 * parser, and Parse walks the same rows, handing each given value to the row's take function,
 * which stores it or returns the mistake. Parse stops at the first mistake and returns it in a
 * fresh result, without the values read so far. The parser stays a member, so RequestedLanguage
 * answers from the latest Parse.
 */
#include "CommandLine.h"

#include "TrialPool.h"
#include "common/BuildInfo.h"
#include "common/Language.h"
#include "common/ProgramArguments.h"
#include "trials/TableCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <limits>

namespace {

// One row of the option table. The texts are source strings marked for translation; tr looks them
// up when they are used. A take function changes given only when it returns an empty text, and it
// must expect an empty value, since --results= counts as given.
struct SOption {
    const char* name;
    const char* valueName;
    const char* description;
    // Takes a given value; the mistake in it, or an empty text.
    QString (*take)(const QString& value, SCommandLine& given);
    const char* needs; // another option that must be given with this one, or null
    // The mistake when the value's bytes do not come back from its text, which would then name
    // another file or write another name; null where any value will do.
    const char* lossyMistake;
};

// %1 is the option and %2 its value. The rows of --results and --deck and LossyFileName share this
// text, so it must suit any file name.
constexpr const char* kLossyFileName = QT_TRANSLATE_NOOP(
    "CCommandLine",
    "The file name given with --%1, %2, is not valid in the system's character encoding.");
constexpr const char* kLossyName = QT_TRANSLATE_NOOP(
    "CCommandLine",
    "The name given with --%1, %2, is not valid in the system's character encoding.");

QString TakeResultsPath(const QString& path, SCommandLine& given) {
    // An empty m_strResults means that answers stay in memory only, so an empty name let through
    // would drop the file without a word.
    if (path.isEmpty())
        return CCommandLine::tr("--results needs a file name.");
    given.m_strResults = path;
    return {};
}

// Characters that begin a new line somewhere: in the file, in a terminal, in a text tool.
constexpr QChar::Category kLineBreaking[] = {QChar::Other_Control, QChar::Separator_Line,
                                             QChar::Separator_Paragraph};

// A tab is refused as a control character and U+2028 as a line separator. Commas, quotes and an
// empty name pass, so whatever writes the name has to cope with them.
QString TakeStudentName(const QString& name, SCommandLine& given) {
    for (const QChar c : name) {
        if (std::find(std::begin(kLineBreaking), std::end(kLineBreaking), c.category()) !=
            std::end(kLineBreaking))
            return CCommandLine::tr("The student name must not contain control characters such "
                                    "as line breaks or tabs.");
    }
    given.m_strStudent = name;
    return {};
}

QString TakeLanguage(const QString& code, SCommandLine& given) {
    // The match is exact: EN is refused where en is known. Both texts go into one arg call, which
    // replaces the markers in a single pass; with chained calls a code typed as %2 would itself be
    // replaced.
    if (!SupportedLanguages().contains(code))
        return CCommandLine::tr("Unknown language '%1'. Quellix speaks %2.")
            .arg(code, SupportedLanguages().join(QStringLiteral(", ")));
    given.m_strLanguage = code;
    return {};
}

// The three filter lists are stored unread. What they may name depends on the catalogue, so
// MakeTrialPool judges them together later.
QString TakeTrials(const QString& list, SCommandLine& given) {
    given.m_filters.trials = list;
    return {};
}

QString TakeQuestions(const QString& list, SCommandLine& given) {
    given.m_filters.questions = list;
    return {};
}

QString TakeDeckPath(const QString& path, SCommandLine& given) {
    // An empty m_strDeck stands for the built-in trials, which would then be drilled in place of
    // the deck asked for.
    if (path.isEmpty())
        return CCommandLine::tr("--deck needs a file name.");
    given.m_strDeck = path;
    return {};
}

QString TakeMolecules(const QString& list, SCommandLine& given) {
    given.m_filters.molecules = list;
    return {};
}

// The help text of --blocks states this limit in words, so the two must change together.
constexpr int kMostBlocks = 1000;

QString TakeBlocks(const QString& text, SCommandLine& given) {
    bool ok = false;
    const int blocks = text.toInt(&ok);
    // Text such as 2.5 fails in toInt. 0 converts well but must be refused too, because m_nBlocks
    // 0 means a drill without end.
    if (!ok || blocks < 1 || blocks > kMostBlocks)
        return CCommandLine::tr("--blocks needs a whole number from 1 to %1, not '%2'.")
            .arg(QString::number(kMostBlocks), text);
    given.m_nBlocks = blocks;
    return {};
}

QString TakeSeed(const QString& text, SCommandLine& given) {
    bool ok = false;
    const std::uint32_t seed = text.toUInt(&ok);
    // toUInt itself fails on -1 and on 4294967296, one past the largest seed, but it would take
    // +5, hence the extra test. 0 is a seed like any other: m_seed is then set, not empty.
    if (!ok || text.startsWith(u'+'))
        return CCommandLine::tr("--seed needs a whole number from 0 to %1, not '%2'.")
            .arg(QString::number(std::numeric_limits<std::uint32_t>::max()), text);
    given.m_seed = seed;
    return {};
}

// New options are one more row here; their texts are the help's.
const SOption kOptions[] = {
    {"results", QT_TRANSLATE_NOOP("CCommandLine", "file"),
     QT_TRANSLATE_NOOP("CCommandLine",
                       "Append each answer to <file> as one line of comma-separated values. "
                       "The file is never truncated; a new one starts with a header line."),
     &TakeResultsPath, nullptr, kLossyFileName},
    {"student", QT_TRANSLATE_NOOP("CCommandLine", "name"),
     QT_TRANSLATE_NOOP("CCommandLine", "Write <name> in the student column of the results file."),
     &TakeStudentName, "results", kLossyName},
    {"language", QT_TRANSLATE_NOOP("CCommandLine", "code"),
     QT_TRANSLATE_NOOP("CCommandLine",
                       "Speak the language <code>: en, de, es or fr. Without it, the system's "
                       "locale decides."),
     &TakeLanguage, nullptr, nullptr},
    {"trials", QT_TRANSLATE_NOOP("CCommandLine", "list"),
     QT_TRANSLATE_NOOP("CCommandLine",
                       "Draw from the trials <list>: indexes and ranges such as 0-45,83, or all "
                       "(0-84)."),
     &TakeTrials, nullptr, nullptr},
    {"questions", QT_TRANSLATE_NOOP("CCommandLine", "list"),
     QT_TRANSLATE_NOOP("CCommandLine",
                       "Draw only trials that ask the questions <list>: angle, bonded_atoms, "
                       "hybridization."),
     &TakeQuestions, nullptr, nullptr},
    {"molecules", QT_TRANSLATE_NOOP("CCommandLine", "list"),
     QT_TRANSLATE_NOOP("CCommandLine",
                       "Draw only trials of the molecules <list>, named in English or in the "
                       "language spoken, in any case, such as Water,Methane,Acetic acid."),
     &TakeMolecules, nullptr, nullptr},
    {"deck", QT_TRANSLATE_NOOP("CCommandLine", "file"),
     QT_TRANSLATE_NOOP("CCommandLine",
                       "Drill the trials of the deck <file>, a teacher's own molecules as "
                       "comma-separated values, instead of the built-in ones. --trials, "
                       "--questions and --molecules then choose among the deck's trials."),
     &TakeDeckPath, nullptr, kLossyFileName},
    {"blocks", QT_TRANSLATE_NOOP("CCommandLine", "n"),
     QT_TRANSLATE_NOOP("CCommandLine",
                       "End the drill after <n> blocks of ten answers (1 to 1000), with a last "
                       "feedback window."),
     &TakeBlocks, nullptr, nullptr},
    {"seed", QT_TRANSLATE_NOOP("CCommandLine", "n"),
     QT_TRANSLATE_NOOP("CCommandLine",
                       "Draw the same trials and start orientations from the same pool in every "
                       "run with the same <n> (0 to 4294967295), so that a class gets one "
                       "sequence. Without it, every run differs."),
     &TakeSeed, nullptr, nullptr},
};

// kVersion has to equal the long name that addVersionOption registers, and kLanguage the name in
// the option table; the parser finds nothing under a name it does not know.
const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
const QString kLanguage = QStringLiteral("language");

SCommandLine Action(SCommandLine::EAction action, const QString& error = QString()) {
    SCommandLine line;
    line.m_eAction = action;
    line.m_strError = error;
    return line;
}

SCommandLine Mistake(const QString& error) {
    return Action(SCommandLine::EAction::kError, error);
}

// The two literals are joined at compile time, so QUELLIX_VERSION must be a string literal.
QString VersionText() {
    return QStringLiteral("Quellix " QUELLIX_VERSION);
}

// Writes in the system's encoding. fputs adds no line end, so callers supply their own.
void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

QString LossyFileName(const QStringList& lossy, const QString& name, const QString& value) {
    if (!IsLossyArgument(lossy, name, value))
        return {};
    return CCommandLine::tr(kLossyFileName).arg(name, value);
}

// The descriptions are translated here, once, so the help speaks the language in force when the
// object is built; a translator installed later changes only the mistakes.
CCommandLine::CCommandLine() {
    m_parser.setApplicationDescription(
        tr("Quellix, a drill in reading the 3D geometry of molecules.") + u'\n' +
        tr("The drill draws from trials 0-45 when none of --trials, --questions and --molecules "
           "is given; otherwise from the set of --trials, or from all 85 trials without it, "
           "keeping only the trials that --questions and --molecules name."));
    m_parser.addOption({{QStringLiteral("h"), kHelp}, tr("Displays this help.")});
    m_parser.addVersionOption();
    for (const SOption& option : kOptions)
        m_parser.addOption(
            {QString::fromLatin1(option.name), tr(option.description), tr(option.valueName)});
}

// Uses the parser's parse, which, unlike process, neither prints nor exits. Help and version come
// before the checks below, so --help --blocks 0 shows the help, but an option the parser does not
// know fails first, even beside --help.
SCommandLine CCommandLine::Parse(const QStringList& arguments, const QStringList& lossy) {
    if (!m_parser.parse(arguments))
        return Mistake(m_parser.errorText());
    if (m_parser.isSet(kHelp))
        return Action(SCommandLine::EAction::kHelp);
    if (m_parser.isSet(kVersion))
        return Action(SCommandLine::EAction::kVersion);
    if (!m_parser.positionalArguments().isEmpty())
        return Mistake(tr("Unexpected argument '%1'.").arg(m_parser.positionalArguments().first()));

    SCommandLine given;
    // The order of the table, not of the arguments, decides which mistake is told: --seed x
    // --blocks 0 complains of --blocks.
    for (const SOption& option : kOptions) {
        const QString name = QString::fromLatin1(option.name);
        if (!m_parser.isSet(name))
            continue;
        if (option.needs && !m_parser.isSet(QString::fromLatin1(option.needs)))
            return Mistake(tr("--%1 is only used together with --%2.")
                               .arg(name, QString::fromLatin1(option.needs)));
        // Which one was meant? The other one would be ignored without a word.
        if (m_parser.values(name).size() > 1)
            return Mistake(tr("--%1 is given more than once.").arg(name));
        const QString value = m_parser.value(name);
        // Tested before take, so a value that lost bytes is never stored.
        if (option.lossyMistake && IsLossyArgument(lossy, name, value))
            return Mistake(tr(option.lossyMistake).arg(name, value));
        if (const QString error = option.take(value, given); !error.isEmpty())
            return Mistake(error);
    }
    // A deck's trials are known only once it is read and checked.
    if (!given.m_strDeck.isEmpty())
        return given;
    // Without a deck the filter lists are first checked here, so a bad one ends as a usage mistake
    // like the others.
    STrialPool pool = MakeTrialPool(given.m_filters, BuiltInTrials());
    if (!pool.error.isEmpty())
        return Mistake(pool.error);
    given.m_trialPool = std::move(pool.trials);
    return given;
}

// Asks the parser because the result of a failed Parse carries no m_strLanguage. The code is not
// checked against SupportedLanguages, so the caller may get an unknown one.
QString CCommandLine::RequestedLanguage() const {
    // Given twice, neither is more wanted than the other: the system's locale decides.
    const QStringList languages = m_parser.values(kLanguage);
    return languages.size() == 1 ? languages.first() : QString();
}

// kRun prints nothing and returns 0, the same status as help and version, so a caller must look at
// m_eAction to know whether to start the drill.
int CCommandLine::Report(const SCommandLine& line) const {
    switch (line.m_eAction) {
    case SCommandLine::EAction::kHelp:
        Print(stdout, m_parser.helpText());
        return 0;
    case SCommandLine::EAction::kVersion:
        Print(stdout, VersionText() + u'\n');
        return 0;
    case SCommandLine::EAction::kError:
        Print(stderr, line.m_strError + QStringLiteral("\n\n") + m_parser.helpText());
        return 2;
    case SCommandLine::EAction::kRun:
        break;
    }
    return 0;
}
