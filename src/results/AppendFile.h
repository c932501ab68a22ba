#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <sys/types.h>

// A file that several programs add rows to, each under the same exclusive lock. Failures come
// back as the reason, empty on success. Tests put in one that fails on demand.
class IAppendSink {
public:
    virtual ~IAppendSink() = default;
    // Opens the file, creating it if it is missing; refuses anything but a regular file without
    // writing to it.
    virtual QString Open() = 0;
    virtual void Close() = 0;
    // Takes the lock, waiting at most waitMs for another program to let it go.
    virtual QString Lock(int waitMs) = 0;
    virtual void Unlock() = 0;
    // Empty while the open file is the one the path names, else what happened to it.
    virtual QString Replaced() const = 0;
    // The length of the file, or -1 with the reason.
    virtual qint64 Size(QString& reason) = 0;
    // Up to length bytes from offset.
    virtual QByteArray Read(qint64 offset, qint64 length, QString& reason) = 0;
    // Adds bytes at the end. Returns how many are stored: all, or fewer with the reason.
    virtual qint64 Append(const QByteArray& bytes, QString& reason) = 0;
    virtual QString Truncate(qint64 length) = 0;
    // Brings what was written to the disk.
    virtual QString Sync() = 0;
};

// Why a file of this mode (from stat()) is not a regular file.
QString NotRegularReason(mode_t mode);

// A file opened with O_APPEND, locked with flock() by every Quellix that writes to it.
class CAppendFile : public IAppendSink {
    Q_DECLARE_TR_FUNCTIONS(CAppendFile)

public:
    explicit CAppendFile(const QString& path);
    ~CAppendFile() override;
    CAppendFile(const CAppendFile&) = delete;
    CAppendFile& operator=(const CAppendFile&) = delete;

    QString Open() override;
    void Close() override;
    QString Lock(int waitMs) override;
    void Unlock() override;
    QString Replaced() const override;
    qint64 Size(QString& reason) override;
    QByteArray Read(qint64 offset, qint64 length, QString& reason) override;
    qint64 Append(const QByteArray& bytes, QString& reason) override;
    QString Truncate(qint64 length) override;
    QString Sync() override;

private:
    QByteArray m_path;
    int m_fd = -1;
};
