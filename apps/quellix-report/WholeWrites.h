#pragma once

#include <QFileDevice>
#include <QIODevice>

// A device that passes what is written to a file in large pieces and keeps at it until every
// byte is there: a write cut short sets no error of its own, since a full disk takes what fits
// and tells why only when the rest is written. The first failure's reason stays, and nothing is
// written after it.
class CWholeWrites : public QIODevice {
public:
    explicit CWholeWrites(QFileDevice& file);

    // Writes what is still held; false when any write failed.
    bool Finish();
    QString Failure() const { return m_failure; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Drain();

    QFileDevice& m_file;
    QByteArray m_held;
    QString m_failure;
};
