#pragma once

#include <QFile>
#include <QString>

// Opens the regular file at path for reading; the reason when it is none, or cannot be opened.
// A device, a FIFO or a socket is never opened: a FIFO without a writer would hold open() for ever,
// and a device may never end.
QString OpenRegularForReading(const QString& path, QFile& file);
