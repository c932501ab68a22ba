#pragma once

#include <QtGlobal>

#include <functional>

// Milliseconds of a monotonic wall clock; only differences matter.
using FrameClock = std::function<qint64()>;

qint64 SteadyMilliseconds();
