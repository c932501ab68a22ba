/*
 * Lets a test inspect the questions asked without a real pane: the three overrides funnel into one
 * recorder, which appends the scene's current names and correct answer to a list.
 */
#pragma once

#include "scene/Molecule.h"
#include "trials/QuestionKinds.h"
#include "trials/QuestionPane.h"

#include <QString>

#include <vector>

// Remembers each question a trial asks, with what the scene held at that moment.
class CRecordingPane : public IQuestionPane {
public:
    struct SCall {
        int kind;
        QString name;
        QString trialName;
        int answer;
    };

    explicit CRecordingPane(const CMolecule& scene) : m_scene(scene) {}

    void ShowAngleQuestion() override { Record(kAngleQuestion); }
    void ShowBondedAtomsQuestion() override { Record(kBondedAtomsQuestion); }
    void ShowHybridizationQuestion() override { Record(kHybridizationQuestion); }

    std::vector<SCall> m_calls;

private:
    void Record(int kind) {
        m_calls.push_back(
            {kind, m_scene.m_strName, m_scene.m_strTrialName, m_scene.m_nCorrectAnswer});
    }
    // Held by reference, so each record reads the scene's latest values; the scene must outlive
    // this pane.
    const CMolecule& m_scene;
};
