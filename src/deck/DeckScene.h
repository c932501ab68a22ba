#pragma once

#include "deck/DeckRow.h"
#include "deck/MoleculeGeometry.h"

#include <QString>

class CMolecule;

// Empties scene and fills it with the model of row's molecule as the built-in trials are built,
// in builder units with the scene's current radii: scaled so that its bonds are 5.0 long on
// average, atoms and labels of every element in the element table, bonds as rods (double and
// triple ones as the builder shifts them), the angle's two bonds white or the asked atom in
// the wire-frame sphere, and turned so that what is asked faces the viewer. Returns why the
// model cannot be drawn, or empty.
QString BuildDeckScene(const SDeckRow& row, const SMoleculeGeometry& geometry, CMolecule& scene);
