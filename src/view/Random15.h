#pragma once

#include <functional>

// The largest number Random15 yields, and the divisor that turns one into a fraction of 0 to 1.
constexpr int kRandom15Max = 32767;

// Yields pseudo-random numbers from 0 to kRandom15Max, the range the trial choice is built on.
using RandomSource = std::function<int()>;

// The process-wide generator, seeded once from the calendar time on first use.
int Random15();
