#pragma once

// The five elements, in the order of the scene's element lists, radii and materials.
enum EElement : int { kHydrogen, kCarbon, kNitrogen, kOxygen, kBromine };

// "H", "C", "N", "O", "Br".
const char* ElementSymbol(int element);

// 1, 6, 7, 8, 35.
int AtomicNumber(int element);
// The one of the five with this atomic number, or -1: the scene keeps the others in a list of
// their own.
int ElementOfAtomicNumber(int atomicNumber);
