/*
 * Answers the catalogue's questions from the rows of the built-in table. Each lookup goes through
 * Trial(), so an index outside 0 to kTrialCount - 1 throws std::out_of_range.
 */
#include "TableCatalogue.h"

#include "TrialTable.h"

int CTableCatalogue::Count() const {
    return kTrialCount;
}

QString CTableCatalogue::TrialName(int index) const {
    return QString::fromUtf16(Trial(index).trialName);
}

QString CTableCatalogue::Label(int index) const {
    return QString::fromUtf16(Trial(index).label);
}

int CTableCatalogue::Kind(int index) const {
    return Trial(index).kind;
}

int CTableCatalogue::CorrectAnswer(int index) const {
    return Trial(index).correctAnswer;
}

QString CTableCatalogue::MoleculeName(int index) const {
    return QString::fromUtf16(Trial(index).model->name);
}

void CTableCatalogue::BuildModel(int index, CMolecule& scene) const {
    BuildTrialModel(index, scene);
}

int CTableCatalogue::DrawnCount() const {
    return kDrawnTrialCount;
}

const ITrialCatalogue& BuiltInTrials() {
    // Made on the first call and shared by later ones; it has no state of its own.
    static const CTableCatalogue catalogue;
    return catalogue;
}
