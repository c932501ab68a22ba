#pragma once

#include "deck/DeckRow.h"
#include "deck/MoleculeFacts.h"

#include <QString>
#include <QStringList>

// A row's answer as worked out from its model, and whether it can be asked.
struct SRowAnswer {
    QString workedOut;    // as the model gives it, e.g. "109°", "4", "sp2", "sp3d2"; empty for
                          // an angle without a 3D model
    QString key;          // the teacher's, when given
    QStringList doubts;   // why the worked-out answer is not to be trusted
    QStringList refusals; // why the row cannot be asked; none when it can

    // The button the drill would mark correct: the key wins.
    QString Asked() const { return key.isEmpty() ? workedOut : key; }
    bool CanBeAsked() const { return refusals.isEmpty(); }
};

// The answer to row from the facts of its molecule's model (which must have no error).
SRowAnswer WorkOutAnswer(const SDeckRow& row, const SMoleculeFacts& facts);
