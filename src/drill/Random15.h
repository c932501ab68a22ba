#pragma once

#include <functional>

// Yields pseudo-random numbers from 0 to 32767, the range the trial choice is built on.
using RandomSource = std::function<int()>;

// The process-wide generator, seeded once from the calendar time on first use.
int Random15();
