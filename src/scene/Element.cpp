#include "Element.h"

#include <array>

const char* ElementSymbol(int element) {
    static constexpr std::array<const char*, 5> kSymbols{"H", "C", "N", "O", "Br"};
    return kSymbols.at(static_cast<std::size_t>(element));
}
