#include "drill/CommandLine.h"
#include "common/Language.h"
#include "QuellixApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Help, the version and a mistake need no display: Qt's own options are set aside, here and
    // after the GUI application (which takes those of its platform) has started.
    const SArguments given = DecodeArguments(argc, argv);
    const QStringList arguments = WithoutQtOptions(given.m_texts);
    CCommandLine firstLook;
    if (firstLook.Parse(arguments, given.m_lossy).m_eAction != SCommandLine::EAction::kRun) {
        QCoreApplication application(argc, argv);
        InstallLanguage(firstLook.RequestedLanguage());
        CCommandLine commandLine; // its texts in that language
        // A molecule named in that language is no mistake; only its translation knows the name.
        const SCommandLine line = commandLine.Parse(arguments, given.m_lossy);
        if (line.m_eAction != SCommandLine::EAction::kRun)
            return commandLine.Report(line);
    }

    QApplication application(argc, argv);
    InstallLanguage(firstLook.RequestedLanguage());
    CCommandLine commandLine;
    const SCommandLine line =
        commandLine.Parse(WithoutQtOptions(QCoreApplication::arguments()), given.m_lossy);
    if (line.m_eAction != SCommandLine::EAction::kRun)
        return commandLine.Report(line);

    CQuellixApp quellix(line);
    if (quellix.InitInstance())
        QApplication::exec();
    return quellix.ExitInstance();
}
