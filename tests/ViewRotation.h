#pragma once

// The molecule view's accumulated rotation, and the rotations the tests expect of it, as
// matrices built without OpenGL.

#include "view/MoleculeView.h"

#include <QMatrix4x4>

#include <cmath>

// Rx(x) * Ry(y) * Rz(z).
inline QMatrix4x4 Rxyz(double x, double y, double z) {
    QMatrix4x4 m;
    m.rotate(float(x), 1, 0, 0);
    m.rotate(float(y), 0, 1, 0);
    m.rotate(float(z), 0, 0, 1);
    return m;
}

inline QMatrix4x4 RotationOf(const CMoleculeView& view) {
    // The array is column-major.
    return QMatrix4x4(view.Orientation().rotation.data()).transposed();
}

inline bool SameMatrix(const QMatrix4x4& a, const QMatrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (std::abs(a.constData()[i] - b.constData()[i]) > 1e-5f)
            return false;
    }
    return true;
}
