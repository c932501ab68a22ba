/*
 * Hands the arguments after the program name to RunModels; the streams flush when main returns.
 */
#include "ModelsTool.h"

#include <QString>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunModels(args, out, err);
}
