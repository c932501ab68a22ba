#include "ElementTable.h"

#include <algorithm>

// The five elements of the built-in trials keep the drill's own colours and radii (Material.cpp,
// ResetSceneDefaults); the others take Jmol's colours, moved where they would pass for one of
// those five or for the red bonds, and a radius that grows with the period.
const SElementStyleTable kElementStyles{{
    {1, "H", {1.0f, 0.5f, 0.0f}, 1.0},       {2, "He", {0.85f, 1.0f, 1.0f}, 1.0},
    {3, "Li", {0.8f, 0.5f, 1.0f}, 2.0},      {4, "Be", {0.76f, 1.0f, 0.0f}, 2.0},
    {5, "B", {0.8f, 0.75f, 0.4f}, 2.0},      {6, "C", {0.0f, 0.75f, 0.75f}, 2.0},
    {7, "N", {0.0f, 0.5f, 1.0f}, 2.0},       {8, "O", {1.0f, 0.5f, 0.5f}, 2.0},
    {9, "F", {0.56f, 0.88f, 0.31f}, 2.0},    {10, "Ne", {0.7f, 0.89f, 0.96f}, 2.0},
    {11, "Na", {0.67f, 0.36f, 0.95f}, 2.25}, {12, "Mg", {0.54f, 1.0f, 0.0f}, 2.25},
    {13, "Al", {0.75f, 0.65f, 0.65f}, 2.25}, {14, "Si", {0.94f, 0.78f, 0.63f}, 2.25},
    {15, "P", {0.85f, 0.35f, 0.85f}, 2.25},  {16, "S", {1.0f, 1.0f, 0.19f}, 2.25},
    {17, "Cl", {0.12f, 0.94f, 0.12f}, 2.25}, {18, "Ar", {0.5f, 0.82f, 0.89f}, 2.25},
    {19, "K", {0.56f, 0.25f, 0.83f}, 2.5},   {20, "Ca", {0.24f, 1.0f, 0.0f}, 2.5},
    {21, "Sc", {0.9f, 0.9f, 0.9f}, 2.5},     {22, "Ti", {0.75f, 0.76f, 0.78f}, 2.5},
    {23, "V", {0.65f, 0.65f, 0.67f}, 2.5},   {24, "Cr", {0.54f, 0.6f, 0.78f}, 2.5},
    {25, "Mn", {0.61f, 0.48f, 0.78f}, 2.5},  {26, "Fe", {0.75f, 0.3f, 0.2f}, 2.5},
    {27, "Co", {0.95f, 0.35f, 0.7f}, 2.5},   {28, "Ni", {0.31f, 0.82f, 0.31f}, 2.5},
    {29, "Cu", {0.85f, 0.6f, 0.3f}, 2.5},    {30, "Zn", {0.45f, 0.45f, 0.9f}, 2.5},
    {31, "Ga", {0.76f, 0.56f, 0.56f}, 2.5},  {32, "Ge", {0.3f, 0.75f, 0.4f}, 2.5},
    {33, "As", {0.74f, 0.5f, 0.89f}, 2.5},   {34, "Se", {0.95f, 0.8f, 0.45f}, 2.5},
    {35, "Br", {0.5f, 0.25f, 0.0f}, 2.5},    {36, "Kr", {0.36f, 0.72f, 0.82f}, 2.5},
    {53, "I", {0.58f, 0.0f, 0.58f}, 2.75},   {54, "Xe", {0.6f, 0.85f, 0.95f}, 2.75},
}};

const SElementStyle* FindElementStyle(int atomicNumber) {
    const auto found = std::find_if(
        kElementStyles.cbegin(), kElementStyles.cend(),
        [atomicNumber](const SElementStyle& s) { return s.atomicNumber == atomicNumber; });
    return found == kElementStyles.cend() ? nullptr : &*found;
}
