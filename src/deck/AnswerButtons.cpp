/*
 * Compares labels with the answers that QuestionKind lists for a kind, so that list alone decides
 * what counts as a button.
 */
#include "deck/AnswerButtons.h"

#include "trials/QuestionKinds.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

// The key "109" finds the label "109°", and the list's own spelling is returned.
QString ButtonLabel(int kind, const QString& key) {
    for (const QString& label : QuestionKind(kind).answers) {
        if (key == label || key + QStringLiteral("°") == label)
            return label;
    }
    return {};
}

bool IsButton(int kind, const QString& label) {
    return ButtonIndex(kind, label) < static_cast<int>(QuestionKind(kind).answers.size());
}

// An unknown label gives the list's size, which is how IsButton recognises it.
int ButtonIndex(int kind, const QString& label) {
    const auto& answers = QuestionKind(kind).answers;
    return static_cast<int>(
        std::distance(answers.cbegin(), std::find(answers.cbegin(), answers.cend(), label)));
}

QString ButtonList(int kind) {
    const auto& answers = QuestionKind(kind).answers;
    return QStringList(answers.cbegin(), answers.cend()).join(QStringLiteral(", "));
}
