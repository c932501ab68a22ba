#pragma once

#include <QByteArray>

// What the beginning of an existing file makes of it for the results.
struct SFileStart {
    enum class EKind {
        kNew,     // empty, a byte order mark alone, blank lines alone, or a header cut short
        kResults, // its first line is the header
        kForeign, // someone else's file
    };

    EKind m_eKind = EKind::kNew;
    qint64 m_nKeep = 0; // for kNew: the bytes that stay before the header, a byte order mark
};

// How many bytes of a file ClassifyFileStart needs to see.
constexpr qint64 kFileStartBytes = 4096;

// head holds the first bytes of the file, all of them when size is at most kFileStartBytes;
// headerLine is the header with its line break.
SFileStart ClassifyFileStart(const QByteArray& head, qint64 size, const QByteArray& headerLine);
