#pragma once

#include "deck/DeckReader.h"

#include <QString>

// The row of this name in the deck of scenes the tests draw; an empty row when there is none.
inline SDeckRow FixtureRow(const QString& name) {
    const SDeckFile deck = ReadDeckFile(QStringLiteral(QUELLIX_DECK_FIXTURES "/scenes.csv"));
    for (const SDeckRow& row : deck.rows) {
        if (row.name == name)
            return row;
    }
    return {};
}
