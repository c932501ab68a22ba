/*
 * Runs one command of the models tool: the arguments are parsed, the chosen text goes to out, and
 * the result is the exit code.
 */
#include "ModelsTool.h"

#include "ModelsCommand.h"
#include "TrialWriters.h"

#include "scene/Molecule.h"

#include <QTextStream>

namespace {

// The scene is built afresh here and lives just for this call, so the writers may read it but keep
// nothing of it.
QString TrialText(EModelsAction action, int index) {
    CMolecule scene;
    BuildStandardTrial(index, scene);
    return action == EModelsAction::kJson ? TrialJson(index, scene) : TrialXyz(scene);
}

} // namespace

int RunModels(const QStringList& args, QTextStream& out, QTextStream& err) {
    const SModelsCommand command = ParseModelsArguments(args);
    if (!command.error.isEmpty()) {
        // Messages go to err, so a redirected out never holds them.
        err << "quellix-models: " << command.error << "\n"
            << "Try 'quellix-models --help'.\n";
        return kModelsUsageError;
    }
    switch (command.action) {
    case EModelsAction::kHelp:
        out << ModelsUsage();
        break;
    case EModelsAction::kList:
        out << TrialListText();
        break;
    case EModelsAction::kJson:
    case EModelsAction::kXyz:
        out << TrialText(command.action, command.trial);
        break;
    }
    return kModelsOk;
}
