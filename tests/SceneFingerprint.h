/*
 * Flattens a molecule scene into text lines, each starting with a word for the kind of item it
 * came from. Lines follow list order, so the same items stored in another order compare as
 * different.
 */
#pragma once

#include "scene/Molecule.h"

#include <QStringList>

// Everything a scene draws, as text, so that two scenes built two ways compare as equal.
inline QStringList SceneFingerprint(const CMolecule& scene) {
    // By default arg() writes a double with six significant digits, so 1.0000001 and 1 both give
    // "1".
    const auto pos = [](const CPos& p) {
        return QStringLiteral("%1 %2 %3").arg(p.x).arg(p.y).arg(p.z);
    };
    QStringList lines;
    for (int e = 0; e < CMolecule::kElementCount; ++e) {
        for (const auto& atom : scene.ElementList(e))
            lines << QStringLiteral("atom %1 %2 r %3")
                         .arg(e)
                         .arg(pos(atom->m_pos))
                         .arg(atom->m_dRadius);
    }
    for (const auto& atom : scene.m_listOtherAtoms)
        lines << QStringLiteral("element %1 %2").arg(atom->m_nAtomicNumber).arg(pos(atom->m_pos));
    for (const auto& atom : scene.m_listHighlightAtoms)
        lines << QStringLiteral("sphere %1 r %2").arg(pos(atom->m_pos)).arg(atom->m_dRadius);
    // One arg() call fills both places at once, so a "%2" inside the label's own text would not be
    // replaced.
    for (const auto& label : scene.m_listLabels)
        lines << QStringLiteral("label %1 %2").arg(label->m_szText, pos(label->m_pos));
    for (const auto& rod : scene.m_listRods)
        lines << QStringLiteral("rod %1 to %2").arg(pos(rod->m_posFrom), pos(rod->m_posTo));
    for (const auto& rod : scene.m_listHighlightRods)
        lines << QStringLiteral("white %1 to %2").arg(pos(rod->m_posFrom), pos(rod->m_posTo));
    return lines;
}
