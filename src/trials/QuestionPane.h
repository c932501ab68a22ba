#pragma once

// What a trial needs of the question pane: the question of its kind. Builders also run
// without a pane (tests, tools).
class IQuestionPane {
public:
    virtual ~IQuestionPane() = default;
    virtual void ShowAngleQuestion() = 0;
    virtual void ShowBondedAtomsQuestion() = 0;
    virtual void ShowHybridizationQuestion() = 0;
};
