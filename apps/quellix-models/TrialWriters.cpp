/*
 * Writes the trial catalogue and single trials as text. BuildStandardTrial fills the scene that
 * TrialJson or TrialXyz then prints, while TrialListText reads the trial table alone and builds no
 * scene.
 */
#include "TrialWriters.h"

#include "SceneJson.h"
#include "TextFormat.h"

#include "scene/Element.h"
#include "scene/Molecule.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialTable.h"

#include <QStringList>

void BuildStandardTrial(int index, CMolecule& scene) {
    // The defaults have to be in place before the trial is built, as its atoms are to get the
    // standard radii.
    ResetSceneDefaults(scene);
    BuildTrialScene(index, scene);
}

QString TrialListText() {
    QString text;
    for (int i = 0; i < kTrialCount; ++i) {
        const STrial& trial = Trial(i);
        // correctAnswer has to be a valid index into the answers of the trial's own kind, or at()
        // fails.
        const QStringList fields{QString::number(i), QString::fromUtf16(trial.label),
                                 QString::number(trial.kind), QString::number(trial.correctAnswer),
                                 QuestionKind(trial.kind).answers.at(trial.correctAnswer)};
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString TrialJson(int index, const CMolecule& scene) {
    const STrial& trial = Trial(index);
    // Label and kind come from the table, the names and the answer from the scene, so a scene of
    // another trial would give a mixed object.
    const QStringList fields{
        QStringLiteral("\"index\": %1").arg(index),
        QStringLiteral("\"name\": %1").arg(JsonString(scene.m_strName)),
        QStringLiteral("\"trial\": %1").arg(JsonString(scene.m_strTrialName)),
        QStringLiteral("\"label\": %1").arg(JsonString(QString::fromUtf16(trial.label))),
        QStringLiteral("\"kind\": %1").arg(trial.kind),
        QStringLiteral("\"answer\": %1").arg(scene.m_nCorrectAnswer),
    };
    return JsonObject(fields + SceneJsonFields(scene));
}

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
    // XYZ wants the atom count on its first line and a comment on the second, so the atom lines
    // are collected before the header is made.
    const QString header = QString::number(lines.size()) + QLatin1Char('\n') +
                           scene.m_strTrialName + QLatin1Char('\n');
    return header + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
