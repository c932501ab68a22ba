/*
 * Turns the outcome of a deck check into plain text, one newline-ended line per complaint, so that
 * callers can join the parts by appending. Whole-file errors come before those of rows, and empty
 * text from the full check means that the deck can be asked.
 */
#include "deck/DeckComplaints.h"

#include "deck/DeckCheck.h"

QString DeckRowTitle(const SRowCheck& row) {
    const QString line = QStringLiteral("line %1").arg(row.row.line);
    return row.row.name.isEmpty() ? line : QStringLiteral("%1 (%2)").arg(line, row.row.name);
}

QString DeckCheckComplaints(const QString& program, const QString& deck, const SDeckCheck& check) {
    QString text = DeckFileComplaints(program, deck, check);
    for (const SRowCheck& row : check.rows) {
        const QString reason = row.Refusal();
        if (!reason.isEmpty())
            text += DeckRowComplaint(program, deck, row, reason);
    }
    return text;
}

QString DeckFileComplaints(const QString& program, const QString& deck, const SDeckCheck& check) {
    QString text;
    for (const SDeckError& error : check.fileErrors)
        text += QStringLiteral("%1: %2: %3\n").arg(program, deck, error.reason);
    return text;
}

QString DeckRowComplaint(const QString& program, const QString& deck, const SRowCheck& row,
                         const QString& reason) {
    // Passing all four to one arg call keeps a "%1" inside a path or name from being replaced in
    // turn.
    return QStringLiteral("%1: %2: %3: %4\n").arg(program, deck, DeckRowTitle(row), reason);
}
