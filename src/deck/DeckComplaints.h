#pragma once

#include <QString>

struct SDeckCheck;
struct SRowCheck;

// A row as a complaint names it: "line 3 (Water)", or "line 3" without a name.
QString DeckRowTitle(const SRowCheck& row);

// One line per error of the whole file, and per row that cannot be asked, each naming the
// program and the deck: "quellix: deck.csv: line 3 (Water): reason".
QString DeckCheckComplaints(const QString& program, const QString& deck, const SDeckCheck& check);

// One line per error of the whole file, naming the program and the deck.
QString DeckFileComplaints(const QString& program, const QString& deck, const SDeckCheck& check);

// One line naming the program, deck and row, with reason.
QString DeckRowComplaint(const QString& program, const QString& deck, const SRowCheck& row,
                         const QString& reason);
