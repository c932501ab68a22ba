#pragma once

#include <QString>

struct SDeckCheck;
struct SRowCheck;

// The check of a deck for its teacher: one paragraph per row with its answer, the key and any
// doubt, then a summary line.
QString DeckCheckText(const SDeckCheck& check);

// One line per row that cannot be asked, and per error of the whole file, naming deck and row.
QString DeckCheckComplaints(const QString& deck, const SDeckCheck& check);

// One line per error of the whole file, naming the deck.
QString DeckFileComplaints(const QString& deck, const SDeckCheck& check);

// One line naming deck and row, with reason.
QString DeckRowComplaint(const QString& deck, const SRowCheck& row, const QString& reason);
