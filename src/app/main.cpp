#include "Language.h"
#include "QuellixApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InstallLanguage();
    CQuellixApp quellix;
    if (!quellix.InitInstance())
        return 0;
    return QApplication::exec();
}
