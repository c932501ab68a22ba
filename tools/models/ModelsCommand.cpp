/*
 * Turns the arguments into one action with an optional trial index, or into an error text. A
 * single table of options drives both the parser and the usage text, so a new row there reaches
 * both. Problems travel back in the returned command's error field, which the caller has to look
 * at before it uses the action or the trial.
 */
#include "ModelsCommand.h"

#include "trials/TrialTable.h"

#include <array>

namespace {

struct SModelsOption {
    const char* name;
    EModelsAction action;
    bool takesTrial;
    const char* help;
};

const std::array<SModelsOption, 4> kModelsOptions{{
    {"--list", EModelsAction::kList, false,
     "one line per trial: index, label, kind, correct answer index and its label"},
    {"--json", EModelsAction::kJson, true, "trial N as one JSON object, in builder units"},
    {"--xyz", EModelsAction::kXyz, true, "trial N in XYZ format, in builder units"},
    {"--help", EModelsAction::kHelp, false, "this text"},
}};

// Matches the whole name, case included; null means the option is unknown.
const SModelsOption* FindOption(const QString& name) {
    for (const SModelsOption& option : kModelsOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

SModelsCommand Failure(const QString& error) {
    SModelsCommand command;
    command.error = error;
    return command;
}

QString IndexRange() {
    return QStringLiteral("0 to %1").arg(kTrialCount - 1);
}

} // namespace

SModelsCommand ParseModelsArguments(const QStringList& args) {
    if (args.isEmpty())
        return Failure(QStringLiteral("no option given"));
    const SModelsOption* option = FindOption(args.first());
    if (!option)
        return Failure(QStringLiteral("unknown option '%1'").arg(args.first()));
    // Counts the option itself: 2 for "--json 5", 1 for "--list".
    const int expected = option->takesTrial ? 2 : 1;
    if (args.size() < expected)
        return Failure(
            QStringLiteral("%1 needs a trial index (%2)").arg(option->name, IndexRange()));
    // The first surplus argument is quoted: "--json 5 6" expects 2, so index 2 names the 6.
    if (args.size() > expected)
        return Failure(QStringLiteral("unexpected argument '%1'").arg(args.at(expected)));

    SModelsCommand command;
    command.action = option->action;
    if (option->takesTrial) {
        bool ok = false;
        command.trial = args.at(1).toInt(&ok);
        // toInt gives 0 for text that is no number, so without ok "abc" would pass as trial 0.
        if (!ok || command.trial < 0 || command.trial >= kTrialCount)
            return Failure(
                QStringLiteral("'%1' is not a trial index (%2)").arg(args.at(1), IndexRange()));
    }
    return command;
}

QString ModelsUsage() {
    QString usage = QStringLiteral("Usage: quellix-models OPTION\n"
                                   "Prints the trial catalogue or one trial's model (N is a trial "
                                   "index, %1).\n\n")
                        .arg(IndexRange());
    for (const SModelsOption& option : kModelsOptions) {
        const QString name =
            QLatin1String(option.name) + (option.takesTrial ? QStringLiteral(" N") : QString());
        // The name is padded on the right to ten characters, so "--json N" gets two spaces and the
        // help texts line up.
        usage += QStringLiteral("  %1%2\n").arg(name, -10).arg(QLatin1String(option.help));
    }
    return usage;
}
