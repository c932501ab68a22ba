#pragma once

#include <QProcess>

// One core kept busy by a shell's endless loop while it lives, as a school computer is rarely
// idle.
class CBusyCore {
public:
    CBusyCore();
    ~CBusyCore();
    CBusyCore(const CBusyCore&) = delete;
    CBusyCore& operator=(const CBusyCore&) = delete;

    bool IsBusy() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};
