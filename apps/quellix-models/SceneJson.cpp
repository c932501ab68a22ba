/*
 * Writes a scene as indented JSON text. SceneJsonFields makes one key with its array for each kind
 * of thing in the scene: a helper turns the list into item strings and JsonArray lays them out.
 * JsonObject then joins these fields with those the caller puts before them. Numbers go through
 * FixedNumber and strings through JsonString, so the helpers here only assemble pieces.
 */
#include "SceneJson.h"

#include "TextFormat.h"

#include "scene/Element.h"
#include "scene/ElementTable.h"
#include "scene/Molecule.h"

namespace {

QString JsonTriple(const CPos& p) {
    return QStringLiteral("[%1, %2, %3]").arg(FixedNumber(p.x), FixedNumber(p.y), FixedNumber(p.z));
}

// Has no braces of its own, so that spheres and labels can add their other fields beside the
// position.
QString JsonPositionFields(const CPos& p) {
    return QStringLiteral("\"x\": %1, \"y\": %2, \"z\": %3")
        .arg(FixedNumber(p.x), FixedNumber(p.y), FixedNumber(p.z));
}

QString JsonSphereFields(const CAtom& atom) {
    return QStringLiteral("%1, \"radius\": %2")
        .arg(JsonPositionFields(atom.m_pos), FixedNumber(atom.m_dRadius));
}

// One item per line, indented under its key.
QString JsonArray(const QStringList& items) {
    if (items.isEmpty())
        return QStringLiteral("[]");
    // Four spaces before an item and two before the closing bracket fit the two that JsonObject
    // puts before each field; they have to change together.
    return QStringLiteral("[\n    ") + items.join(QStringLiteral(",\n    ")) +
           QStringLiteral("\n  ]");
}

QString ElementAtom(const char* symbol, const CAtom& atom) {
    return QStringLiteral("{\"element\": %1, %2}")
        .arg(JsonString(QLatin1String(symbol)), JsonSphereFields(atom));
}

QStringList ElementAtoms(const CMolecule& scene) {
    QStringList items;
    // Here the list's index gives the element. Atoms in m_listOtherAtoms are looked up by their
    // own atomic number instead.
    for (int e = 0; e < CMolecule::kElementCount; ++e) {
        for (const auto& atom : scene.ElementList(e))
            items << ElementAtom(ElementSymbol(e), *atom);
    }
    // The scene holds only atoms its element table can draw, so each has a style.
    for (const auto& atom : scene.m_listOtherAtoms)
        items << ElementAtom(FindElementStyle(atom->m_nAtomicNumber)->symbol, *atom);
    return items;
}

QStringList Spheres(const CAtomList& atoms) {
    QStringList items;
    for (const auto& atom : atoms)
        items << QStringLiteral("{%1}").arg(JsonSphereFields(*atom));
    return items;
}

QStringList Labels(const CLabelList& labels) {
    QStringList items;
    // Both values go in through one arg call, so a "%2" inside a label's text is not taken for a
    // place marker.
    for (const auto& label : labels)
        items << QStringLiteral("{\"text\": %1, %2}")
                     .arg(JsonString(label->m_szText), JsonPositionFields(label->m_pos));
    return items;
}

QStringList Rods(const CRodList& rods) {
    QStringList items;
    for (const auto& rod : rods)
        items << QStringLiteral("{\"from\": %1, \"to\": %2}")
                     .arg(JsonTriple(rod->m_posFrom), JsonTriple(rod->m_posTo));
    return items;
}

} // namespace

QStringList SceneJsonFields(const CMolecule& scene) {
    return {
        QStringLiteral("\"atoms\": %1").arg(JsonArray(ElementAtoms(scene))),
        QStringLiteral("\"highlightAtoms\": %1")
            .arg(JsonArray(Spheres(scene.m_listHighlightAtoms))),
        QStringLiteral("\"labels\": %1").arg(JsonArray(Labels(scene.m_listLabels))),
        QStringLiteral("\"rods\": %1").arg(JsonArray(Rods(scene.m_listRods))),
        QStringLiteral("\"highlightRods\": %1").arg(JsonArray(Rods(scene.m_listHighlightRods))),
    };
}

// The final line end is part of the result: RowJson relies on it when it chops one character.
QString JsonObject(const QStringList& fields) {
    return QStringLiteral("{\n  ") + fields.join(QStringLiteral(",\n  ")) + QStringLiteral("\n}\n");
}
