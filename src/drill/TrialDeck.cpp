/*
 * Draws trials and start angles from one stream of 32-bit numbers. Draw and StartAngles both take
 * theirs through Next, so a seed repeats a drill only if the pool and the order of the calls stay
 * the same.
 */
#include "TrialDeck.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace {

constexpr double kFullTurn = 360.0;
// Dividing by 2^32, one more than the largest number, keeps each angle below 360.
constexpr double kRange = 4294967296.0; // 2^32

} // namespace

CTrialDeck::CTrialDeck() : m_generator(static_cast<std::mt19937::result_type>(std::time(nullptr))) {
    for (int trial = kFirstDrillTrial; trial <= kLastDrillTrial; ++trial)
        m_pool.push_back(trial);
}

void CTrialDeck::SetPool(std::vector<int> pool) {
    m_pool = std::move(pool);
}

std::uint32_t CTrialDeck::Next() {
    return m_fnRandom ? m_fnRandom() : static_cast<std::uint32_t>(m_generator());
}

std::uint32_t CTrialDeck::Below(std::uint32_t n) {
    // Above limit lies the uneven rest of the range, which would favour the low numbers.
    const std::uint32_t uneven = static_cast<std::uint32_t>((std::uint64_t(1) << 32) % n);
    // For n = 46 the rest is 12, so limit is 4294967283 and each remainder comes from equally many
    // numbers.
    const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() - uneven;
    for (;;) {
        const std::uint32_t r = Next();
        if (r <= limit)
            return r % n;
    }
}

int CTrialDeck::Draw(int previous) {
    const auto size = static_cast<std::uint32_t>(m_pool.size());
    const auto at = std::find(m_pool.begin(), m_pool.end(), previous);
    if (size < 2 || at == m_pool.end())
        return m_pool.at(Below(size));
    // One of the others, each equally likely: the places after previous's move down by one.
    const auto skipped = static_cast<std::uint32_t>(at - m_pool.begin());
    // With pool 3, 7, 9 and previous 7, skipped is 1: pick 0 gives 3 and pick 1 gives 9.
    const std::uint32_t pick = Below(size - 1);
    return m_pool.at(pick < skipped ? pick : pick + 1);
}

SStartAngles CTrialDeck::StartAngles() {
    SStartAngles angles;
    angles.x = Next() / kRange * kFullTurn;
    angles.y = Next() / kRange * kFullTurn;
    angles.z = Next() / kRange * kFullTurn;
    return angles;
}
