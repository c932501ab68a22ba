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
    const SCommandLine early = firstLook.Parse(arguments, given.m_lossy);
    if (early.m_eAction != SCommandLine::EAction::kRun) {
        QCoreApplication application(argc, argv);
        InstallLanguage(firstLook.RequestedLanguage());
        CCommandLine commandLine; // its texts in that language
        return commandLine.Report(commandLine.Parse(arguments, given.m_lossy));
    }

    QApplication application(argc, argv);
    InstallLanguage(early.m_strLanguage);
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
