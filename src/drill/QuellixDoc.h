#pragma once

#include <QString>

#include <vector>

// One answered question.
struct SResponse {
    QString m_strTrialName;
    QString m_strCorrectAnswer;
    QString m_strChosenAnswer;
    bool m_bCorrect = false;
    double m_dResponseTime = 0.0; // seconds
    int m_nTrial = -1;            // the trial's index in the drill's catalogue
    QString m_strQuestion;        // the question kind's name, e.g. "angle"
};

// The drill record: what the student has answered since the program started. Memory only.
class CQuellixDoc {
public:
    std::vector<SResponse> m_responses;
    int m_nTrialCount = 0; // answers whose marking pause has ended
    int m_nBlockLength = 10;
};
