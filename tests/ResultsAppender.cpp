// One of several programs appending to the same results file: waits for a line on stdin, so
// that all of them start together, says "open" once it has opened the file, then records its
// answers as fast as it can.

#include "drill/Scoring.h"
#include "results/ResultsFile.h"
#include "trials/TableCatalogue.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: results-appender FILE STUDENT COUNT\n", stderr);
        return 2;
    }
    std::string go;
    std::getline(std::cin, go);

    CResultsFile results(arguments[1], arguments[2], QDateTime::currentDateTime());
    // The test decides how long the others hold the lock.
    results.m_nLockWaitMs = 120000;
    QString reason;
    if (!results.Open(reason)) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }
    std::puts("open");
    std::fflush(stdout);
    const int count = arguments[3].toInt();
    for (int i = 0; i < count; ++i) {
        if (!results.Record(ScoreAnswer(BuiltInTrials(), i % 85, i % 4, i / 1000.0), reason)) {
            std::fprintf(stderr, "%s\n", qPrintable(reason));
            return 1;
        }
    }
    return 0;
}
