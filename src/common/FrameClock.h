#pragma once

#include <QtGlobal>

#include <functional>

// Milliseconds of a monotonic wall clock; only differences matter.
using FrameClock = std::function<qint64()>;

qint64 SteadyMilliseconds();
// The same clock with fractions of a millisecond, for pacing the spin to the refresh.
double FineSteadyMilliseconds();
