#pragma once

#include <QList>

// One atom of an optimised model, its position in ångström.
struct SModelAtom {
    int atomicNumber = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// A bond between two atoms of the model, by their indices; aromatic bonds in a Kekulé form.
struct SModelBond {
    int from = 0;
    int to = 0;
    int order = 1; // 1 single, 2 double, 3 triple
};

// The 3D model of a row's molecule, hydrogens included; empty without a 3D model.
struct SMoleculeGeometry {
    QList<SModelAtom> atoms;
    QList<SModelBond> bonds;
    QList<int> asked; // the row's atoms, in its order, as indices into atoms
};
