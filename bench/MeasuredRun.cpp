/*
 * Runs a program by way of a go-between process and brings back its time, peak memory and output.
 * RunMeasured starts its own executable with kMeasureRunOption; RunMeasuredChild then forks, runs
 * the program and prints the measurement after it on the stdout they share. RunMeasured cuts that
 * last line off again.
 */
#include "MeasuredRun.h"

#include <QCoreApplication>
#include <QProcess>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kExecFailed = 127;
constexpr int kRunLimitMs = 30 * 60 * 1000;

} // namespace

int RunMeasuredChild(char* argv[]) {
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        execvp(argv[0], argv);
        // _exit leaves the exit handlers and stdio buffers copied from the parent alone.
        _exit(kExecFailed);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return 1;
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    // A program ended by a signal has no exit code and is reported as -1.
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::printf("seconds %.6f peak %ld exit %d\n", seconds.count(), usage.ru_maxrss, exitCode);
    return 0;
}

SMeasuredRun RunMeasured(const QString& program, const QStringList& arguments) {
    SMeasuredRun run;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(),
                  QStringList{QString::fromLatin1(kMeasureRunOption), program} + arguments);
    if (!process.waitForFinished(kRunLimitMs) || process.exitCode() != 0) {
        run.error = QStringLiteral("%1 could not be run").arg(program);
        return run;
    }
    QByteArray output = process.readAllStandardOutput();
    // The search starts before the final newline: in "12\nseconds ...\n" it finds index 2, so the
    // line starts at 3. With no earlier newline, -1 + 1 gives 0.
    const qsizetype lastLine = output.lastIndexOf('\n', output.size() - 2) + 1;
    int exitCode = 0;
    if (std::sscanf(output.constData() + lastLine, "seconds %lf peak %ld exit %d", &run.seconds,
                    &run.peakKb, &exitCode) != 3) {
        run.error = QStringLiteral("%1: no measurement").arg(program);
        return run;
    }
    if (exitCode != 0)
        run.error = QStringLiteral("%1 exited with %2").arg(program).arg(exitCode);
    output.truncate(lastLine);
    run.output = output;
    return run;
}
