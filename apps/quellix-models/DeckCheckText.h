#pragma once

#include <QString>

struct SDeckCheck;

// How quellix-models names itself in its complaints about a deck.
inline QString ModelsProgram() {
    return QStringLiteral("quellix-models");
}

// The check of a deck for its teacher: one paragraph per row with its answer, the key and any
// doubt, then a summary line.
QString DeckCheckText(const SDeckCheck& check);
