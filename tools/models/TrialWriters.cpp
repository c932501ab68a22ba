/*
 * Writes trials as text: a tab-separated list of the catalogue, one trial as a JSON object, or one
 * trial as an XYZ file. The list reads the trial table alone, while the two model formats read a
 * scene that BuildStandardTrial has to fill first. Small helpers turn positions, spheres, labels
 * and rods into JSON items, which TrialJson then gathers into arrays.
 */
#include "TrialWriters.h"

#include "TextFormat.h"

#include "scene/Element.h"
#include "scene/Molecule.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialTable.h"

#include <QStringList>

namespace {

QString JsonTriple(const CPos& p) {
    return QStringLiteral("[%1, %2, %3]").arg(FixedNumber(p.x), FixedNumber(p.y), FixedNumber(p.z));
}

// Comes without braces, so that a caller can put further fields into the same object.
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
    // Without this case the join of no items would leave a blank indented line between the
    // brackets.
    if (items.isEmpty())
        return QStringLiteral("[]");
    return QStringLiteral("[\n    ") + items.join(QStringLiteral(",\n    ")) +
           QStringLiteral("\n  ]");
}

// Goes element by element, not in the order the atoms were built; TrialXyz walks the same way, so
// both formats list the atoms in the same order.
QStringList ElementAtoms(const CMolecule& scene) {
    QStringList items;
    for (int e = 0; e < CMolecule::kElementCount; ++e) {
        const QString element = JsonString(QLatin1String(ElementSymbol(e)));
        for (const auto& atom : scene.ElementList(e))
            items << QStringLiteral("{\"element\": %1, %2}").arg(element, JsonSphereFields(*atom));
    }
    return items;
}

QStringList Spheres(const CAtomList& atoms) {
    QStringList items;
    for (const auto& atom : atoms)
        items << QStringLiteral("{%1}").arg(JsonSphereFields(*atom));
    return items;
}

// Both values go into one arg call, which fills the places at once; in chained calls a label
// holding "%2" would be taken for a place.
QStringList Labels(const CLabelList& labels) {
    QStringList items;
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

void BuildStandardTrial(int index, CMolecule& scene) {
    // The defaults go in before the build, so that what the build sets stands.
    ResetSceneDefaults(scene);
    BuildTrialScene(index, scene, nullptr);
}

// Columns are parted by tabs. The correct answer is a zero-based index into the answers of the
// trial's kind and must lie within that list, as at() requires.
QString TrialListText() {
    QString text;
    for (int i = 0; i < kTrialCount; ++i) {
        const STrial& trial = Trial(i);
        const QStringList fields{QString::number(i), QString::fromUtf16(trial.label),
                                 QString::number(trial.kind), QString::number(trial.correctAnswer),
                                 QuestionKind(trial.kind).answers.at(trial.correctAnswer)};
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

// Label and kind come from the table by index, but names, answer and geometry come from the scene,
// so the scene must have been built for the same index or the object mixes two trials.
QString TrialJson(int index, const CMolecule& scene) {
    const STrial& trial = Trial(index);
    const QStringList fields{
        QStringLiteral("\"index\": %1").arg(index),
        QStringLiteral("\"name\": %1").arg(JsonString(scene.m_strName)),
        QStringLiteral("\"trial\": %1").arg(JsonString(scene.m_strTrialName)),
        QStringLiteral("\"label\": %1").arg(JsonString(QString::fromUtf16(trial.label))),
        QStringLiteral("\"kind\": %1").arg(trial.kind),
        QStringLiteral("\"answer\": %1").arg(scene.m_nCorrectAnswer),
        QStringLiteral("\"atoms\": %1").arg(JsonArray(ElementAtoms(scene))),
        QStringLiteral("\"highlightAtoms\": %1")
            .arg(JsonArray(Spheres(scene.m_listHighlightAtoms))),
        QStringLiteral("\"labels\": %1").arg(JsonArray(Labels(scene.m_listLabels))),
        QStringLiteral("\"rods\": %1").arg(JsonArray(Rods(scene.m_listRods))),
        QStringLiteral("\"highlightRods\": %1").arg(JsonArray(Rods(scene.m_listHighlightRods))),
    };
    return QStringLiteral("{\n  ") + fields.join(QStringLiteral(",\n  ")) + QStringLiteral("\n}\n");
}

// The format wants the atom count on the first line, a free comment on the second and one atom per
// line after that. The trial's name is the comment, so a line break in it would shift the atoms.
QString TrialXyz(const CMolecule& scene) {
    QStringList lines;
    for (int e = 0; e < CMolecule::kElementCount; ++e) {
        for (const auto& atom : scene.ElementList(e)) {
            const CPos& p = atom->m_pos;
            lines << QStringLiteral("%1 %2 %3 %4")
                         .arg(QLatin1String(ElementSymbol(e)), FixedNumber(p.x), FixedNumber(p.y),
                              FixedNumber(p.z));
        }
    }
    // The count is taken after the loop, from the lines themselves, so the two cannot disagree.
    const QString header = QString::number(lines.size()) + QLatin1Char('\n') +
                           scene.m_strTrialName + QLatin1Char('\n');
    return header + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
