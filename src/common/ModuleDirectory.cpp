/*
 * Adds the closing slash to Qt's applicationDirPath, which needs the application object to exist.
 */
#include "ModuleDirectory.h"

#include <QCoreApplication>

QString GetModuleDirectory() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}
