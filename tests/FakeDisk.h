#pragma once

#include "results/AppendFile.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <vector>

// Files in memory that several writers share, and that fail on demand: the next write may store
// only part of its bytes, the next sync may fail, another program may hold the lock, and a file
// may be deleted or emptied while writers have it open.
struct SFakeDisk {
    using File = std::shared_ptr<QByteArray>;

    // What the file held before it was deleted or emptied, oldest first.
    std::vector<QByteArray> Gone() const {
        std::vector<QByteArray> gone;
        for (const File& file : removed)
            gone.push_back(*file);
        return gone;
    }

    void Delete(const QString& path) {
        removed.push_back(files.at(path));
        files.erase(path);
    }

    void Empty(const QString& path) {
        removed.push_back(std::make_shared<QByteArray>(*files.at(path)));
        files.at(path)->clear();
    }

    std::map<QString, File> files; // by path
    std::vector<File> removed;
    qint64 cutNextWriteAt = -1; // the next write stores only this many bytes
    int failingSyncs = 0;
    // Set and read across threads: a writer's thread asks for the lock.
    std::atomic<bool> lockedByAnother{false};
    std::atomic<int> lockRequests{0};
};

// One writer's view of the disk. The writers of a test take turns, so the lock is free unless
// another program holds it.
class CFakeSink : public IAppendSink {
public:
    CFakeSink(SFakeDisk& disk, const QString& path) : m_disk(disk), m_strPath(path) {}

    QString Open() override {
        SFakeDisk::File& file = m_disk.files[m_strPath];
        if (!file)
            file = std::make_shared<QByteArray>();
        m_file = file;
        return {};
    }

    void Close() override { m_file.reset(); }
    QString Lock(int) override {
        ++m_disk.lockRequests;
        if (m_disk.lockedByAnother)
            return QStringLiteral("another program keeps the file locked");
        return {};
    }
    void Unlock() override {}

    QString Replaced() const override {
        const auto named = m_disk.files.find(m_strPath);
        if (named == m_disk.files.end() || named->second != m_file)
            return QStringLiteral("the file was removed or replaced");
        return {};
    }

    qint64 Size(QString&) override { return m_file->size(); }

    QByteArray Read(qint64 offset, qint64 length, QString&) override {
        return m_file->mid(offset, length);
    }

    qint64 Append(const QByteArray& bytes, QString& reason) override {
        qint64 stored = bytes.size();
        if (m_disk.cutNextWriteAt >= 0) {
            stored = std::min(stored, m_disk.cutNextWriteAt);
            m_disk.cutNextWriteAt = -1;
        }
        if (stored < bytes.size())
            reason = QStringLiteral("No space left on device");
        m_file->append(bytes.left(stored));
        return stored;
    }

    QString Truncate(qint64 length) override {
        m_file->truncate(length);
        return {};
    }

    QString Sync() override {
        if (m_disk.failingSyncs == 0)
            return {};
        --m_disk.failingSyncs;
        return QStringLiteral("Input/output error");
    }

private:
    SFakeDisk& m_disk;
    QString m_strPath;
    SFakeDisk::File m_file;
};
