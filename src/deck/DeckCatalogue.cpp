/*
 * Turns a checked deck into a list of trials that can be asked and drawn. The constructor does all
 * the sorting out: it tries each row, sets aside the failures with their reasons, then letters the
 * names that repeat. The lists do not change afterwards, and the other methods read a trial
 * through At. An index counts the kept trials, not the deck's rows.
 */
#include "deck/DeckCatalogue.h"

#include "deck/AnswerButtons.h"
#include "deck/DeckScene.h"
#include "scene/Molecule.h"
#include "trials/QuestionKinds.h"

#include <QHash>

#include <stdexcept>

namespace {

QString BaseName(const SDeckRow& row) {
    return row.name + QLatin1Char(' ') + QuestionKind(row.kind).trialWord;
}

// A, B, ..., Z, AA, AB, ...: as a spreadsheet names its columns, so a name used by many rows
// never runs out of letters.
QString Letters(int index) {
    // Index 0 gives "A" and 25 gives "Z". For 26, n starts at 27 and adds an "A", then becomes 1
    // and puts another in front: "AA".
    QString letters;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

} // namespace

CDeckCatalogue::CDeckCatalogue(const SDeckCheck& check) {
    // Each row without a refusal is built once into this throwaway scene, so one that cannot be
    // drawn is left out now and not met during a drill.
    CMolecule scratch;
    for (const SRowCheck& rowCheck : check.rows) {
        QString reason = rowCheck.Refusal();
        if (reason.isEmpty())
            reason = BuildDeckScene(rowCheck.row, rowCheck.geometry, scratch);
        if (!reason.isEmpty()) {
            m_leftOut << SDeckError{rowCheck.row.line, rowCheck.row.name, reason};
            continue;
        }
        m_trials << STrialRow{rowCheck.row, rowCheck.geometry,
                              ButtonIndex(rowCheck.row.kind, rowCheck.answer.Asked()),
                              QuestionKind(rowCheck.row.kind).trialWord};
    }

    // Names are counted over the kept trials before any is lettered, so the first of several also
    // gets its letter, and a name left with one trial gets none.
    QHash<QString, int> uses;
    for (const STrialRow& trial : m_trials)
        ++uses[BaseName(trial.row)];
    QHash<QString, int> lettered;
    for (STrialRow& trial : m_trials) {
        const QString base = BaseName(trial.row);
        if (uses.value(base) > 1)
            trial.question += QLatin1Char(' ') + Letters(lettered[base]++);
    }
}

// The index is checked here for all the lookups; a bad one throws instead of reading past the
// list.
const CDeckCatalogue::STrialRow& CDeckCatalogue::At(int index) const {
    if (!Contains(index))
        throw std::out_of_range("no trial with this index");
    return m_trials[index];
}

int CDeckCatalogue::Count() const {
    return static_cast<int>(m_trials.size());
}

QString CDeckCatalogue::TrialName(int index) const {
    const STrialRow& trial = At(index);
    return trial.row.name + QLatin1Char(' ') + trial.question;
}

QString CDeckCatalogue::Label(int index) const {
    const STrialRow& trial = At(index);
    return trial.row.name + QStringLiteral(" - ") + trial.question;
}

int CDeckCatalogue::Kind(int index) const {
    return At(index).row.kind;
}

int CDeckCatalogue::CorrectAnswer(int index) const {
    return At(index).correctAnswer;
}

QString CDeckCatalogue::MoleculeName(int index) const {
    return At(index).row.name;
}

// The reason BuildDeckScene returns is not looked at, because the constructor kept only trials
// whose scene it had built from the same row and geometry.
void CDeckCatalogue::BuildModel(int index, CMolecule& scene) const {
    const STrialRow& trial = At(index);
    BuildDeckScene(trial.row, trial.geometry, scene);
}
