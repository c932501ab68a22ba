#include "TrialDeck.h"

namespace {

constexpr double kFullTurn = 360.0;

} // namespace

CTrialDeck::CTrialDeck() : CTrialDeck(kFirstDrillTrial, kLastDrillTrial) {}

CTrialDeck::CTrialDeck(int first, int last) : m_nFirst(first), m_nLast(last) {}

int CTrialDeck::Draw() {
    const double r = m_fnRandom() / double(kRandomMax);
    return m_nFirst + static_cast<int>(r * (m_nLast - m_nFirst) + 0.5);
}

SStartAngles CTrialDeck::StartAngles() {
    SStartAngles angles;
    angles.x = m_fnRandom() / double(kRandomMax) * kFullTurn;
    angles.y = m_fnRandom() / double(kRandomMax) * kFullTurn;
    angles.z = m_fnRandom() / double(kRandomMax) * kFullTurn;
    return angles;
}
