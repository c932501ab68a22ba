#pragma once

#include <array>
#include <optional>

class CQuellixDoc;

constexpr int kFeedbackSlots = 10;

// The feedback charts' columns: the last ten complete blocks, or blocks 1 to 10 while fewer
// have been run (the slots of blocks not yet run hold zeros).
struct SBlockStatistics {
    std::array<int, kFeedbackSlots> m_nBlockIndex{};        // zero-based block number
    std::array<double, kFeedbackSlots> m_dPercentCorrect{}; // 0 to 100
    std::array<double, kFeedbackSlots> m_dReactionTime{};   // mean response time, seconds
    int m_nFilledSlots = 0; // the slots before it hold complete blocks, the last the newest
};

// Nothing while no block is complete. m_nTrialCount is the zero-based number of the question
// just answered.
std::optional<SBlockStatistics> ComputeBlockStatistics(const CQuellixDoc& doc);
