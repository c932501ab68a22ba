/*
 * Exports the askable rows of a checked deck as one JSON array and gathers complaints about the
 * others. DeckJson builds a scene for each row that passes Refusal(), RowJson joins the row's own
 * fields with the scene's, and JsonArrayOfObjects brackets the results. Each row ends up either in
 * the array or in the complaints, which begin with those about the whole file.
 */
#include "DeckJson.h"

#include "DeckCheckText.h"
#include "SceneJson.h"
#include "TextFormat.h"

#include "deck/AnswerButtons.h"
#include "deck/DeckCheck.h"
#include "deck/DeckComplaints.h"
#include "deck/DeckScene.h"
#include "scene/Molecule.h"
#include "trials/QuestionKinds.h"

namespace {

// The row as the drill asks it, with scene; without the object's final line end.
QString RowJson(const SRowCheck& check, const CMolecule& scene) {
    const SDeckRow& row = check.row;
    // The key wins over the worked-out answer.
    const QString answer = check.answer.Asked();
    const QStringList fields{
        QStringLiteral("\"line\": %1").arg(row.line),
        QStringLiteral("\"name\": %1").arg(JsonString(row.name)),
        QStringLiteral("\"kind\": %1").arg(row.kind),
        QStringLiteral("\"question\": %1").arg(JsonString(QuestionKind(row.kind).name)),
        QStringLiteral("\"answer\": %1").arg(ButtonIndex(row.kind, answer)),
        QStringLiteral("\"answerLabel\": %1").arg(JsonString(answer)),
    };
    // JsonObject ends with a line end; chopping it lets the comma between objects follow the
    // closing brace directly.
    return JsonObject(fields + SceneJsonFields(scene)).chopped(1);
}

QString JsonArrayOfObjects(const QStringList& objects) {
    if (objects.isEmpty())
        return QStringLiteral("[]\n");
    return QStringLiteral("[\n") + objects.join(QStringLiteral(",\n")) + QStringLiteral("\n]\n");
}

} // namespace

SDeckJson DeckJson(const QString& deck, const SDeckCheck& check) {
    SDeckJson exported;
    exported.complaints = DeckFileComplaints(ModelsProgram(), deck, check);
    QStringList objects;
    for (const SRowCheck& row : check.rows) {
        // reason holds a refusal from either step, the check or the building of the scene, so one
        // complaint at the end of the loop serves both.
        QString reason = row.Refusal();
        if (reason.isEmpty()) {
            CMolecule scene;
            ResetSceneDefaults(scene);
            reason = BuildDeckScene(row.row, row.geometry, scene);
            if (reason.isEmpty())
                objects << RowJson(row, scene);
        }
        if (!reason.isEmpty())
            exported.complaints += DeckRowComplaint(ModelsProgram(), deck, row, reason);
    }
    exported.json = JsonArrayOfObjects(objects);
    return exported;
}
