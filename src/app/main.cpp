#include "CommandLine.h"
#include "QuellixApp.h"

#include <QApplication>

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    CCommandLine commandLine;
    // Help, the version and a mistake in the program's own options need no display. An unknown
    // option may be one of Qt's, which only the GUI application knows and takes out.
    const SCommandLine early = commandLine.Parse(Arguments(argc, argv));
    if (early.m_eAction != SCommandLine::EAction::kRun && !early.m_bUnknownOptions) {
        QCoreApplication application(argc, argv);
        return commandLine.Report(early);
    }

    QApplication application(argc, argv);
    const SCommandLine line = commandLine.Parse(QCoreApplication::arguments());
    if (line.m_eAction != SCommandLine::EAction::kRun)
        return commandLine.Report(line);

    CQuellixApp quellix(line);
    if (quellix.InitInstance())
        QApplication::exec();
    return quellix.ExitInstance();
}
