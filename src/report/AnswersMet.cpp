#include "report/AnswersMet.h"

namespace {

constexpr int kFreeBits = 1024;

} // namespace

bool CAnswersMet::Insert(int sitting, int answer) {
    if (m_sittings.size() <= static_cast<std::size_t>(sitting))
        m_sittings.resize(static_cast<std::size_t>(sitting) + 1);
    SSitting& met = m_sittings[static_cast<std::size_t>(sitting)];
    const auto word = static_cast<std::size_t>(answer) / 64;
    if (word >= met.bits.size() && answer < kFreeBits + 4 * met.count)
        met.bits.resize(word + 1);
    if (word < met.bits.size()) {
        const quint64 bit = quint64(1) << (answer % 64);
        if (met.bits[word] & bit)
            return false;
        met.bits[word] |= bit;
    } else {
        if (met.others.contains(answer))
            return false;
        met.others.insert(answer);
    }
    ++met.count;
    return true;
}
