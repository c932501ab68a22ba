#pragma once

#include <QImage>
#include <QProcess>

#include <vector>

// The bare GLX reference program, run as a child and driven a command at a time.
class CReferenceClient {
public:
    ~CReferenceClient();

    // Writes the label glyphs for it and starts it with its window at (x, 0).
    bool Start(const QString& glyphFile, int x);
    bool SetTrial(int index);
    // Milliseconds per frame for frames first .. first + count - 1; empty on failure.
    std::vector<double> DrawFrames(int first, int count);
    QImage Snapshot(int frame, const QString& path);
    // Spins the trial at fps frames a second for seconds, as the view spins; the frames drawn,
    // or -1 on failure.
    int Spin(int seconds, double fps);
    qint64 ProcessId() const { return m_process.processId(); }

private:
    QString Ask(const QByteArray& command, int timeoutMs = 60000);

    QProcess m_process;
};
