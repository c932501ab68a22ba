/*
 * Turns a checked deck into the plain text its teacher reads. DeckCheckText walks the rows in
 * order, builds each row's line from Question and Answer, lists its doubts and refusals below, and
 * closes with a count. The answers come ready from the check; only the closing count is made here.
 */
#include "DeckCheckText.h"

#include "deck/DeckCheck.h"
#include "deck/DeckComplaints.h"
#include "trials/QuestionKinds.h"

#include <algorithm>

namespace {

QString Question(const SDeckRow& row) {
    QStringList atoms;
    for (const int atom : row.atoms)
        atoms << QString::number(atom);
    return QStringLiteral("%1 %2").arg(QuestionKind(row.kind).name, atoms.join(QLatin1Char(' ')));
}

// The force field that optimised the model, or why there is none.
QString Optimisation(const SRowCheck& check) {
    if (!check.hasModel)
        return QStringLiteral("no 3D model");
    return check.forceField.isEmpty() ? QStringLiteral("not optimised") : check.forceField;
}

// With a model, no force field, a worked-out R and the key S this gives "R (not optimised), key S
// (the key wins)"; an empty key adds nothing.
QString Answer(const SRowCheck& check) {
    const SRowAnswer& answer = check.answer;
    QString text = QStringLiteral("%1 (%2)").arg(
        answer.workedOut.isEmpty() ? QStringLiteral("no answer") : answer.workedOut,
        Optimisation(check));
    if (answer.key.isEmpty())
        return text;
    if (answer.key == answer.workedOut)
        text += QStringLiteral(", key agrees");
    else
        text += QStringLiteral(", key %1 (the key wins)").arg(answer.key);
    return text;
}

} // namespace

QString DeckCheckText(const SDeckCheck& check) {
    QString text;
    for (const SRowCheck& row : check.rows) {
        text += DeckRowTitle(row) + QStringLiteral(": ");
        // An error stands in place of the row's question, answer, doubts and refusals.
        if (!row.error.isEmpty()) {
            text += QStringLiteral("error: %1\n").arg(row.error);
            continue;
        }
        text += QStringLiteral("%1: %2\n").arg(Question(row.row), Answer(row));
        for (const QString& doubt : row.answer.doubts)
            text += QStringLiteral("  doubt: %1\n").arg(doubt);
        for (const QString& refusal : row.answer.refusals)
            text += QStringLiteral("  cannot be asked: %1\n").arg(refusal);
    }
    // Rows in error stay in the total. DeckJson starts from the same Refusal() test but also drops
    // a row whose scene fails to build, so it may export fewer.
    const auto askable =
        std::count_if(check.rows.cbegin(), check.rows.cend(),
                      [](const SRowCheck& row) { return row.Refusal().isEmpty(); });
    text += QStringLiteral("%1 of %2 rows can be asked.\n").arg(askable).arg(check.rows.size());
    return text;
}
