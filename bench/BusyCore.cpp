/*
 * Ties a shell's endless loop to the object's lifetime: awaited at start, reaped after the kill.
 */
#include "BusyCore.h"

CBusyCore::CBusyCore() {
    m_process.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
    m_process.waitForStarted();
}

CBusyCore::~CBusyCore() {
    m_process.kill();
    m_process.waitForFinished();
}
