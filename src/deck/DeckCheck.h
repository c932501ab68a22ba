#pragma once

#include "deck/DeckAnswers.h"
#include "deck/DeckRow.h"
#include "deck/MoleculeGeometry.h"

#include <QList>
#include <QString>

// One row of a deck as checked: modelled and answered, or the error that stops it.
struct SRowCheck {
    SDeckRow row;
    bool hasModel = false;
    QString forceField; // that optimised the model: "MMFF", "UFF", or empty
    SRowAnswer answer;
    SMoleculeGeometry geometry; // the optimised model; empty without one
    QString error;              // the row is bad: nothing could be modelled or asked

    // Why the row cannot be asked: its error, or its answer's refusals; empty when it can.
    QString Refusal() const;
};

// A deck checked row by row, in the file's order; errors of the file as a whole come first.
struct SDeckCheck {
    QList<SDeckError> fileErrors;
    QList<SRowCheck> rows;

    // Whether every row can be asked.
    bool AllAskable() const;
};

SDeckCheck CheckDeckFile(const QString& path);
