/*
 * Reads the steady clock, which never runs backwards, as whole milliseconds or with the fraction
 * kept.
 */
#include "FrameClock.h"

#include <chrono>

qint64 SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double FineSteadyMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
