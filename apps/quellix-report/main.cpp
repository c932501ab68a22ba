/*
 * Parses the command line before any Qt application exists, to learn which kind to build: a
 * QCoreApplication to answer anything but a run, else a QApplication to write reports or show the
 * window. A deck with complaints ends the run before either.
 */
#include "ReportTool.h"
#include "ReportWindow.h"

#include "common/Language.h"
#include "common/ProgramArguments.h"
#include "deck/DeckTrials.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    const SArguments given = DecodeArguments(argc, argv);
    const QStringList arguments = WithoutQtOptions(given.m_texts);
    const SReportCommand firstLook = CReportCommandLine::Parse(arguments, given.m_lossy);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (firstLook.action != SReportCommand::EAction::kRun) {
        QCoreApplication application(argc, argv);
        InstallLanguage(CReportCommandLine::RequestedLanguage(arguments));
        // Parsed again now that the language is installed, so that texts made while parsing can
        // come out in it.
        return ReportCommandAnswer(CReportCommandLine::Parse(arguments, given.m_lossy), out, err);
    }
    // Writing files needs no screen: without one, Qt's offscreen platform stands in.
    if (firstLook.Headless() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so QT_QPA_PLATFORM has to be set before
    // it.
    QApplication application(argc, argv);
    InstallLanguage(firstLook.language);
    UseNumbersOf(firstLook.language);
    const SReportCommand command =
        CReportCommandLine::Parse(WithoutQtOptions(QCoreApplication::arguments()), given.m_lossy);
    // A deck is checked as the drill checks it: one the drill refuses gave no answers.
    SDeckTrials deck;
    if (!command.deck.isEmpty()) {
        deck = LoadDeckTrials(QStringLiteral("quellix-report"), command.deck, {});
        if (!deck.complaints.isEmpty()) {
            err << deck.complaints;
            return kReportUsageError;
        }
    }
    if (command.Headless())
        return WriteReports(command, deck.trials.get(), err);
    // The window keeps a bare pointer to the trials; deck is declared earlier and so is destroyed
    // after it.
    CReportWindow window(command.filter, command.help, deck.trials.get());
    window.show();
    if (!command.files.isEmpty())
        window.OpenFiles(command.files);
    return QApplication::exec();
}
