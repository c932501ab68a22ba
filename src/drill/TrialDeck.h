#pragma once

#include "Random15.h"

#include <vector>

// How a new trial starts: its angles about the molecule's own x, y and z axes, in degrees.
struct SStartAngles {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The trials the drill draws from, and its random source.
class CTrialDeck {
public:
    // The drill draws from the first trials of the table; the others are shown only through the
    // trial picker.
    static constexpr int kFirstDrillTrial = 0;
    static constexpr int kLastDrillTrial = 45;

    CTrialDeck();
    CTrialDeck(int first, int last);

    int First() const { return m_nFirst; }
    int Last() const { return m_nLast; }

    // A random trial of the pool: the random number scaled to the pool and rounded.
    int Draw();
    // A random start orientation, one random number per axis.
    SStartAngles StartAngles();

    // Replaceable so that tests can choose the trial and the start angles.
    RandomSource m_fnRandom = Random15;

private:
    int m_nFirst;
    int m_nLast;
};
