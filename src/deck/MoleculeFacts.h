#pragma once

#include "deck/MoleculeGeometry.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the model of a molecule says about one asked atom, after optimisation.
struct SAtomFacts {
    QString element;
    int degree = 0;        // bonded atoms, hydrogens included
    QString hybridization; // RDKit's, in lower case: "sp3", "sp2", "sp", "sp3d2", "s" ...
    QList<double> angles;  // the angles between each pair of its bonds, in degrees; none
                           // without a 3D model
};

// A molecule modelled in 3D for a row. A non-empty error means the row is bad.
struct SMoleculeFacts {
    QString error;
    QString noModel;         // why a molecule beyond the octet has no 3D model, or empty
    QString forceField;      // "MMFF", "UFF", or empty when neither has parameters
    QStringList hypervalent; // "S with 6 electron domains", one per atom beyond an octet
    QList<SAtomFacts> atoms; // the row's atoms, in its order
    double angle = 0;        // for three atoms with a model: the angle at the second
    SMoleculeGeometry geometry;
};
