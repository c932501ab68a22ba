#pragma once

#include "deck/DeckAnswers.h"
#include "deck/DeckRow.h"

#include <QList>
#include <QString>

// One row of a deck as checked: modelled and answered, or the error that stops it.
struct SRowCheck {
    SDeckRow row;
    bool hasModel = false;
    QString forceField; // that optimised the model: "MMFF", "UFF", or empty
    SRowAnswer answer;
    QString error; // the row is bad: nothing could be modelled or asked
};

// A deck checked row by row, in the file's order; errors of the file as a whole come first.
struct SDeckCheck {
    QList<SDeckError> fileErrors;
    QList<SRowCheck> rows;

    // Whether every row can be asked.
    bool AllAskable() const;
};

SDeckCheck CheckDeckFile(const QString& path);
