#pragma once

#include <QString>
#include <QStringList>

enum class EModelsAction { kHelp, kList, kJson, kXyz, kCheckDeck, kDeckJson };

// What one run of quellix-models is asked to do. A non-empty error means the arguments asked for
// nothing that can be done.
struct SModelsCommand {
    EModelsAction action = EModelsAction::kHelp;
    int trial = -1;
    QString deck; // the deck file to check or export
    QString error;
};

// args are the arguments after the program name.
SModelsCommand ParseModelsArguments(const QStringList& args);

QString ModelsUsage();
