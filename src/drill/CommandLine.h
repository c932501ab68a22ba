#pragma once

#include "TrialPool.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What the command line asks of the program.
struct SCommandLine {
    enum class EAction { kRun, kHelp, kVersion, kError };

    EAction m_eAction = EAction::kRun;
    QString m_strError;           // the mistake, for kError
    QString m_strResults;         // --results FILE; empty: the answers stay in memory only
    QString m_strStudent;         // --student NAME
    QString m_strLanguage;        // --language CODE; empty: the system's locale decides
    std::vector<int> m_trialPool; // of --trials, --questions, --molecules; empty: the deck's own
    QString m_strDeck;            // --deck FILE; empty: the built-in trials
    SPoolFilters m_filters;       // as given; a deck's pool is made of them once it is read
    int m_nBlocks = 0;            // --blocks N; 0: no end
    std::optional<std::uint32_t> m_seed; // --seed N; none: seeded from the time
};

// The program's own options. Qt's (-platform, -display, -style, ...) are not among them: the
// GUI application takes those out of the arguments before they are parsed here.
class CCommandLine {
    Q_DECLARE_TR_FUNCTIONS(CCommandLine)

public:
    CCommandLine();

    // lossy: the arguments whose bytes the text does not give back (see DecodeArguments).
    SCommandLine Parse(const QStringList& arguments, const QStringList& lossy = {});
    // The --language value of the last parse, as given, whatever else was wrong with it; empty
    // when there is none, or more than one.
    QString RequestedLanguage() const;
    // Prints the help or the version to stdout, or the mistake and the usage to stderr, and
    // returns the exit status: 0, or 2 for a mistake.
    int Report(const SCommandLine& line) const;

private:
    QCommandLineParser m_parser;
};

// The mistake when the file name given with --name, as value or as --name=value, is one of the
// lossy arguments; empty when its bytes come back from the text.
QString LossyFileName(const QStringList& lossy, const QString& name, const QString& value);
