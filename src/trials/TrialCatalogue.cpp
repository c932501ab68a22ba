/*
 * Writes name lookup and scene filling on top of the virtual methods alone, so a catalogue need
 * not repeat them.
 */
#include "TrialCatalogue.h"

#include "QuestionKinds.h"
#include "scene/Molecule.h"

int ITrialCatalogue::Find(const QString& trialName) const {
    for (int i = 0; i < Count(); ++i) {
        if (TrialName(i) == trialName)
            return i;
    }
    return -1;
}

void ITrialCatalogue::BuildScene(int index, CMolecule& scene) const {
    // Goes first, since it empties the scene.
    BuildModel(index, scene);
    scene.m_strName = MoleculeName(index);
    scene.m_strTrialName = TrialName(index);
    scene.m_nCorrectAnswer = CorrectAnswer(index);
}
