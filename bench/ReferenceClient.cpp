/*
 * Drives the child over its stdin and stdout, one line of command for one line of answer. Start
 * comes first; the other calls go through Ask, which blocks until a line or a timeout, and each
 * turns an empty answer into its own failure value.
 */
#include "ReferenceClient.h"

#include <QStringList>

CReferenceClient::~CReferenceClient() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.write("quit\n");
    // A child that ignores the request for 5 seconds is killed; the wait after that reaps it.
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

bool CReferenceClient::Start(const QString& glyphFile, int x) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(QUELLIX_BENCH_REFERENCE), {glyphFile, QString::number(x)});
    return m_process.waitForStarted(10000);
}

QString CReferenceClient::Ask(const QByteArray& command, int timeoutMs) {
    m_process.write(command + '\n');
    // Data may arrive in pieces, so a whole line is awaited; the timeout starts afresh with each
    // piece.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(timeoutMs))
            return {};
    }
    return QString::fromLatin1(m_process.readLine()).trimmed();
}

bool CReferenceClient::SetTrial(int index) {
    return Ask("trial " + QByteArray::number(index)) == QLatin1String("ok");
}

std::vector<double> CReferenceClient::DrawFrames(int first, int count) {
    const QStringList fields =
        Ask("frames " + QByteArray::number(first) + ' ' + QByteArray::number(count))
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() != count)
        return {};
    std::vector<double> ms;
    // The child's figures are divided by 1000: 16667 becomes 16.667 ms.
    for (const QString& field : fields)
        ms.push_back(field.toDouble() / 1000.0);
    return ms;
}

QImage CReferenceClient::Snapshot(int frame, const QString& path) {
    if (Ask("snapshot " + QByteArray::number(frame) + ' ' + path.toLocal8Bit()) !=
        QLatin1String("ok"))
        return {};
    return QImage(path);
}

int CReferenceClient::Spin(int seconds, double fps) {
    bool ok = false;
    // The answer comes only after the spin, so the wait is its length plus a minute: 70000 ms for
    // 10 seconds.
    const int frames = Ask("spin " + QByteArray::number(seconds) + ' ' + QByteArray::number(fps),
                           (seconds + 60) * 1000)
                           .toInt(&ok);
    return ok ? frames : -1;
}
