/*
 * Draws from one Mersenne Twister through a uniform distribution that includes both ends.
 */
#include "Random15.h"

#include <ctime>
#include <random>

int Random15() {
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(std::time(nullptr)));
    static std::uniform_int_distribution<int> range(0, kRandom15Max);
    return range(generator);
}
