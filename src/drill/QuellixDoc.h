#pragma once

#include <QString>

#include <vector>

// One answered question.
struct SResponse {
    QString m_strTrialName;
    QString m_strCorrectAnswer;
    QString m_strChosenAnswer;
    int m_bCorrect = 0;
    double m_dResponseTime = 0.0; // seconds
};

// The drill record: what the student has answered since the program started. Memory only.
class CQuellixDoc {
public:
    std::vector<SResponse> m_responses;
    int m_nTrialCount = 0; // answers whose marking pause has ended
    int m_nBlockLength = 10;
};
