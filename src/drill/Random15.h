#pragma once

#include <functional>

// The largest number a random source yields.
constexpr int kRandomMax = 32767;

// Yields pseudo-random numbers from 0 to kRandomMax, the range the trial choice is built on.
using RandomSource = std::function<int()>;

// The process-wide generator, seeded once from the calendar time on first use.
int Random15();
