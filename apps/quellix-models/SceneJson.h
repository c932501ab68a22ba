#pragma once

#include <QString>
#include <QStringList>

class CMolecule;

// The JSON fields of a scene in builder units: its atoms by element (the five lists, then the
// other elements'), highlight spheres, labels, and red and white rods.
QStringList SceneJsonFields(const CMolecule& scene);

// fields as one JSON object, one field per line.
QString JsonObject(const QStringList& fields);
