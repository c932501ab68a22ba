#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

// One to eight random edits of bytes, as a fuzz test makes its inputs: a byte flipped, one of
// specials inserted, the rest cut, a piece dropped, repeated or copied from elsewhere.
inline QByteArray Mutate(QByteArray bytes, QRandomGenerator& random,
                         const QList<QByteArray>& specials) {
    const int steps = 1 + random.bounded(8);
    for (int step = 0; step < steps; ++step) {
        const qsizetype at = bytes.isEmpty() ? 0 : random.bounded(bytes.size());
        switch (random.bounded(6)) {
        case 0: // flip a byte
            if (!bytes.isEmpty())
                bytes[at] = char(random.bounded(256));
            break;
        case 1:
            bytes.insert(at, specials.at(random.bounded(int(specials.size()))));
            break;
        case 2: // cut the rest
            bytes.truncate(at);
            break;
        case 3: // drop a piece
            bytes.remove(at, random.bounded(64));
            break;
        case 4: // repeat a piece
            bytes.insert(at, bytes.mid(at, random.bounded(256)));
            break;
        case 5: // a piece of somewhere else
            bytes.insert(at, bytes.mid(random.bounded(bytes.size() + 1), random.bounded(128)));
            break;
        }
    }
    return bytes;
}
