#include "deck/DeckCheck.h"

#include "deck/DeckReader.h"
#include "deck/RdkitModel.h"

#include <algorithm>

QString SRowCheck::Refusal() const {
    return error.isEmpty() ? answer.refusals.join(QStringLiteral("; ")) : error;
}

bool SDeckCheck::AllAskable() const {
    return fileErrors.isEmpty() &&
           std::all_of(rows.cbegin(), rows.cend(),
                       [](const SRowCheck& row) { return row.Refusal().isEmpty(); });
}

SDeckCheck CheckDeckFile(const QString& path) {
    const SDeckFile deck = ReadDeckFile(path);
    SDeckCheck check;
    for (const SDeckError& error : deck.errors) {
        if (error.line == 0) {
            check.fileErrors << error;
            continue;
        }
        SRowCheck row;
        row.row.line = error.line;
        row.row.name = error.name;
        row.error = error.reason;
        check.rows << row;
    }
    for (const SDeckRow& deckRow : deck.rows) {
        SRowCheck row;
        row.row = deckRow;
        const SMoleculeFacts facts = ModelMolecule(deckRow);
        row.error = facts.error;
        row.hasModel = facts.noModel.isEmpty();
        row.forceField = facts.forceField;
        row.geometry = facts.geometry;
        // A bad row keeps a default answer; Refusal returns its error without looking at the
        // answer.
        if (row.error.isEmpty())
            row.answer = WorkOutAnswer(deckRow, facts);
        check.rows << row;
    }
    std::sort(check.rows.begin(), check.rows.end(),
              [](const SRowCheck& a, const SRowCheck& b) { return a.row.line < b.row.line; });
    return check;
}
