#pragma once

#include <QString>

// The folder of the program's own data files (help page, instruction pictures), ending with
// '/': beside the executable when the help page is there, else ../share/quellix/ from it, as the
// program is installed and as the build lays it out.
QString DataDirectory();

// The path of one of the program's own data files. relativePath is always a constant of the
// program's own, never outside input.
QString FindDataFile(const QString& relativePath);
