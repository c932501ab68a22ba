#include "app/QuellixApp.h"
#include "common/Language.h"
#include "common/ProgramArguments.h"
#include "deck/DeckTrials.h"
#include "drill/CommandLine.h"

#include <cstdio>

#include <QApplication>

int main(int argc, char* argv[]) {
    // Help, the version and a mistake need no display: Qt's own options are set aside, here and
    // after the GUI application (which takes those of its platform) has started.
    const SArguments given = DecodeArguments(argc, argv);
    const QStringList arguments = WithoutQtOptions(given.m_texts);
    CCommandLine firstLook;
    const SCommandLine first = firstLook.Parse(arguments, given.m_lossy);
    if (first.m_eAction != SCommandLine::EAction::kRun) {
        QCoreApplication application(argc, argv);
        InstallLanguage(firstLook.RequestedLanguage());
        CCommandLine commandLine; // its texts in that language
        // A molecule named in that language is no mistake; only its translation knows the name.
        const SCommandLine line = commandLine.Parse(arguments, given.m_lossy);
        if (line.m_eAction != SCommandLine::EAction::kRun)
            return commandLine.Report(line);
    }

    // A deck is read and checked before any window, so that a bad one is refused without a
    // display, as the command line's mistakes are.
    SDeckTrials deck;
    if (!first.m_strDeck.isEmpty()) {
        QCoreApplication application(argc, argv);
        InstallLanguage(firstLook.RequestedLanguage());
        deck = LoadDeckTrials(QStringLiteral("quellix"), first.m_strDeck, first.m_filters);
        if (!deck.complaints.isEmpty()) {
            std::fputs(deck.complaints.toLocal8Bit().constData(), stderr);
            return 2;
        }
    }

    QApplication application(argc, argv);
    InstallLanguage(firstLook.RequestedLanguage());
    CCommandLine commandLine;
    const SCommandLine line =
        commandLine.Parse(WithoutQtOptions(QCoreApplication::arguments()), given.m_lossy);
    if (line.m_eAction != SCommandLine::EAction::kRun)
        return commandLine.Report(line);

    CQuellixApp quellix(line, std::move(deck));
    if (quellix.InitInstance())
        QApplication::exec();
    return quellix.ExitInstance();
}
