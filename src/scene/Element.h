#pragma once

// The five elements, in the order of the scene's element lists, radii and materials.
enum EElement : int { kHydrogen, kCarbon, kNitrogen, kOxygen, kBromine };

// "H", "C", "N", "O", "Br".
const char* ElementSymbol(int element);
