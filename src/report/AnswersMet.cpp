/*
 * Files the answer numbers of each sitting in a vector indexed by number, or in a hash when they
 * lie far beyond the count met.
 */
#include "report/AnswersMet.h"

namespace {

constexpr int kFreeSlots = 1024;

} // namespace

int CAnswersMet::Insert(int sitting, int answer, int index) {
    if (m_sittings.size() <= static_cast<std::size_t>(sitting))
        m_sittings.resize(static_cast<std::size_t>(sitting) + 1);
    SSitting& met = m_sittings[static_cast<std::size_t>(sitting)];
    const auto slot = static_cast<std::size_t>(answer);
    // After 100 answers the limit is 1024 + 400, so 1423 can still get a slot.
    if (slot >= met.places.size() && answer < kFreeSlots + 4 * met.count)
        met.places.resize(slot + 1, -1);
    if (slot < met.places.size()) {
        if (met.places[slot] >= 0)
            return met.places[slot];
        met.places[slot] = index;
    } else {
        if (const auto found = met.others.constFind(answer); found != met.others.cend())
            return *found;
        met.others.insert(answer, index);
    }
    ++met.count;
    return -1;
}
