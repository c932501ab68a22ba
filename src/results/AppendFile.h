#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Somewhere rows can only be added at the end. Tests put in one that fails on demand.
class IAppendSink {
public:
    virtual ~IAppendSink() = default;
    // Opens for appending, creating it if needed, and writes header when it is empty. Empty on
    // success, else the reason.
    virtual QString Open(const QByteArray& header) = 0;
    // Appends bytes and flushes them to disk. Returns how many of them are stored: all, or fewer
    // with the reason in reason; after a failure the sink must be opened again.
    virtual qint64 Append(const QByteArray& bytes, QString& reason) = 0;
};

// A file opened with O_APPEND, so that several programs can add to it at once: every row is one
// write() and lands whole at the end, never inside another program's row. Each write is
// followed by fsync(), so a crash or a power cut a moment later loses nothing already written.
class CAppendFile : public IAppendSink {
    Q_DECLARE_TR_FUNCTIONS(CAppendFile)

public:
    explicit CAppendFile(const QString& path);
    ~CAppendFile() override;
    CAppendFile(const CAppendFile&) = delete;
    CAppendFile& operator=(const CAppendFile&) = delete;

    QString Open(const QByteArray& header) override;
    qint64 Append(const QByteArray& bytes, QString& reason) override;

private:
    void Close();
    // Empty while the open file is the one the path names, else what happened to it.
    QString Replaced() const;

    QByteArray m_path;
    int m_fd = -1;
};
