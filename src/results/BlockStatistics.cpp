/*
 * Averages the recorded responses block by block for the newest ten complete blocks, and gives no
 * value when the block length is below 1 or no block is complete.
 */
#include "BlockStatistics.h"

#include "drill/QuellixDoc.h"

#include <algorithm>

std::optional<SBlockStatistics> ComputeBlockStatistics(const CQuellixDoc& doc) {
    const int length = doc.m_nBlockLength;
    if (length < 1)
        return std::nullopt;
    // Only blocks that are really recorded count, should the counter run ahead of the record.
    const int recorded = static_cast<int>(doc.m_responses.size()) / length;
    // The + 1 turns a zero-based number into a count: with blocks of 20, question 259 makes 13
    // blocks, question 258 only 12.
    const int n = std::min((doc.m_nTrialCount + 1) / length, recorded);
    if (n < 1)
        return std::nullopt;

    SBlockStatistics stats;
    stats.m_nFilledSlots = std::min(n, kFeedbackSlots);
    // With 13 blocks of 20, start is 60 and the slots show blocks 3 to 12.
    int start = std::max((n - kFeedbackSlots) * length, 0);
    for (int i = 0; i < kFeedbackSlots; ++i) {
        stats.m_nBlockIndex[i] = start / length;
        if (i < n) {
            int correct = 0;
            double seconds = 0.0;
            for (int k = start; k < start + length; ++k) {
                correct += doc.m_responses[k].m_bCorrect;
                seconds += doc.m_responses[k].m_dResponseTime;
            }
            stats.m_dPercentCorrect[i] = correct * 100.0 / length;
            stats.m_dReactionTime[i] = seconds / length;
        }
        start += length;
    }
    return stats;
}
