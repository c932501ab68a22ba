#pragma once

#include "StartAngles.h"
#include "trials/TrialTable.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

// Yields 32-bit pseudo-random numbers, as std::mt19937 does.
using RandomSource = std::function<std::uint32_t()>;

// The trials the drill draws from, and its random source. The mapping from the generator to
// trials and angles is the deck's own, so that a seed gives the same drill on every machine.
class CTrialDeck {
public:
    // Without options the drill draws from the first trials of the table; the others are shown
    // only through the trial picker.
    static constexpr int kFirstDrillTrial = 0;
    static constexpr int kLastDrillTrial = kDrawnTrialCount - 1;

    // Trials 0 to 45, the generator seeded from the calendar time.
    CTrialDeck();

    const std::vector<int>& Pool() const { return m_pool; }
    // pool must not be empty.
    void SetPool(std::vector<int> pool);
    void Seed(std::uint32_t seed) { m_generator.seed(seed); }

    // A trial of the pool, each equally likely; never previous again while the pool holds
    // another trial.
    int Draw(int previous);
    // A random start orientation, one random number per axis.
    SStartAngles StartAngles();

    // Replaces the deck's generator, so that tests can choose the trials and the angles.
    RandomSource m_fnRandom;

private:
    std::uint32_t Next();
    // Uniform in 0 to n - 1: numbers from the top, uneven part of the range are drawn again.
    std::uint32_t Below(std::uint32_t n);

    std::vector<int> m_pool;
    std::mt19937 m_generator;
};
