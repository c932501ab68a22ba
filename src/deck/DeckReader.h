#pragma once

#include "deck/DeckRow.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A deck file read: the rows that can be modelled, and what is wrong with the others.
struct SDeckFile {
    QList<SDeckRow> rows;
    QList<SDeckError> errors;
};

// The deck's columns, in the order its header must give them.
QString DeckHeader();

// Reads the UTF-8 CSV text of a deck; MOL and SDF paths are taken relative to folder.
SDeckFile ReadDeck(const QByteArray& bytes, const QString& folder);

// Reads the deck file at path; a file that cannot be read is one error.
SDeckFile ReadDeckFile(const QString& path);
