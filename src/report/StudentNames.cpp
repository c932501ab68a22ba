/*
 * Finds the names nearest to one that was typed. Both sides are folded to plain lower-case
 * letters, then scored by containment or edit distance; the candidates are returned as they were
 * written.
 */
#include "StudentNames.h"

#include <algorithm>
#include <vector>

namespace {

// Without case and accents: "Zoë" and "zoe" are one spelling.
QString Folded(const QString& name) {
    QString folded;
    for (const QChar c : name.normalized(QString::NormalizationForm_KD)) {
        // KD splits "ë" into "e" and a combining mark, and the mark is dropped here.
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c.toCaseFolded();
    }
    return folded.simplified();
}

int EditDistance(const QString& a, const QString& b) {
    // One row of the edit distance table is enough: row[j] holds the edits from the letters of a
    // so far to the first j of b.
    std::vector<int> row(static_cast<std::size_t>(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto at = static_cast<std::size_t>(j);
            const int above = row[at];
            row[at] = std::min(
                {above + 1, row[at - 1] + 1, diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            // Saved before the next step, as row[at] has already been overwritten.
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

QStringList ClosestNames(const QString& name, const QStringList& candidates, int count) {
    const QString wanted = Folded(name);
    if (wanted.isEmpty())
        return {};
    // A third of the name's letters may differ, and at least two.
    const int within = std::max<int>(2, static_cast<int>(wanted.size() / 3));
    std::vector<std::pair<int, QString>> near;
    for (const QString& candidate : candidates) {
        const QString folded = Folded(candidate);
        // An empty text is contained in every name and would score 0.
        if (folded.isEmpty())
            continue;
        // "ann" scores 0 against "Joanna", though three letters differ.
        const int distance =
            folded.contains(wanted) || wanted.contains(folded) ? 0 : EditDistance(wanted, folded);
        if (distance <= within)
            near.emplace_back(distance, candidate);
    }
    // Equal distances are ordered by name, so the result does not depend on the candidates' order.
    std::sort(near.begin(), near.end());
    QStringList names;
    for (std::size_t i = 0; i < near.size() && names.size() < count; ++i)
        names << near[i].second;
    return names;
}
