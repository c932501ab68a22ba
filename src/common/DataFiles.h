#pragma once

#include <QString>

// The folder of the program's own data files (help page, instruction pictures), ending with
// '/': beside the executable in the build tree, else ../share/quellix/ of an installed program.
QString DataDirectory();

// The path of one of the program's own data files. relativePath is always a constant of the
// program's own, never outside input.
QString FindDataFile(const QString& relativePath);
