/*
 * Translates between element indices, symbols and atomic numbers. Both arrays must keep the order
 * of EElement, as the index alone links them.
 */
#include "Element.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 5> kSymbols{"H", "C", "N", "O", "Br"};
constexpr std::array<int, 5> kAtomicNumbers{1, 6, 7, 8, 35};

} // namespace

const char* ElementSymbol(int element) {
    return kSymbols.at(static_cast<std::size_t>(element));
}

int AtomicNumber(int element) {
    return kAtomicNumbers.at(static_cast<std::size_t>(element));
}

int ElementOfAtomicNumber(int atomicNumber) {
    const auto found = std::find(kAtomicNumbers.cbegin(), kAtomicNumbers.cend(), atomicNumber);
    // 8 is found at offset 3, kOxygen; 26 gives -1.
    return found == kAtomicNumbers.cend() ? -1 : static_cast<int>(found - kAtomicNumbers.cbegin());
}
