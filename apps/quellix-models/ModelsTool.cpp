/*
 * Carries out one command: results go to out, complaints to err, and the exit status is returned.
 * RunModels parses the arguments and picks the action. Help, the list and single trials end in
 * kModelsOk, while CheckDeck and ExportDeck take their status from the deck.
 */
#include "ModelsTool.h"

#include "DeckCheckText.h"
#include "DeckJson.h"
#include "ModelsCommand.h"
#include "TrialWriters.h"

#include "deck/DeckCheck.h"
#include "deck/DeckComplaints.h"
#include "scene/Molecule.h"

#include <QTextStream>

namespace {

QString TrialText(EModelsAction action, int index) {
    CMolecule scene;
    // index is in range here, as ParseModelsArguments refuses any other.
    BuildStandardTrial(index, scene);
    return action == EModelsAction::kJson ? TrialJson(index, scene) : TrialXyz(scene);
}

int CheckDeck(const QString& path, QTextStream& out, QTextStream& err) {
    const SDeckCheck check = CheckDeckFile(path);
    out << DeckCheckText(check);
    if (check.AllAskable())
        return kModelsOk;
    err << DeckCheckComplaints(ModelsProgram(), path, check);
    return kModelsDeckNotAskable;
}

int ExportDeck(const QString& path, QTextStream& out, QTextStream& err) {
    const SDeckJson exported = DeckJson(path, CheckDeckFile(path));
    // The rows that could be exported are printed even when others drew complaints; the status
    // tells a partial array from a full one.
    out << exported.json;
    if (exported.complaints.isEmpty())
        return kModelsOk;
    err << exported.complaints;
    return kModelsDeckNotAskable;
}

} // namespace

int RunModels(const QStringList& args, QTextStream& out, QTextStream& err) {
    const SModelsCommand command = ParseModelsArguments(args);
    // Tested before the switch, since a failed parse leaves the action at kHelp and would print
    // the usage with kModelsOk.
    if (!command.error.isEmpty()) {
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
    case EModelsAction::kCheckDeck:
        return CheckDeck(command.deck, out, err);
    case EModelsAction::kDeckJson:
        return ExportDeck(command.deck, out, err);
    }
    return kModelsOk;
}
