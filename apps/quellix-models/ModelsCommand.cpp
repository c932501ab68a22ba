/*
 * Parses the command line into an SModelsCommand and writes the usage text. ParseModelsArguments
 * sends anything about a deck to ParseDeck and looks up the rest in kModelsOptions, whose operand
 * tells whether a trial index must follow. The first problem found ends the parse through Failure,
 * so a command carries either an action with its checked operand or an error. ModelsUsage prints
 * the same table.
 */
#include "ModelsCommand.h"

#include "trials/TrialTable.h"

#include <array>

namespace {

struct SModelsOption {
    const char* name;
    EModelsAction action;
    const char* operand; // "N" a trial index, "FILE" a path, "" none
    const char* help;
};

// The --deck and --check entries serve the usage text alone, since ParseModelsArguments hands both
// to ParseDeck before it calls FindOption.
const std::array<SModelsOption, 6> kModelsOptions{{
    {"--list", EModelsAction::kList, "",
     "one line per trial: index, label, kind, correct answer index and its label"},
    {"--json", EModelsAction::kJson, "N", "trial N as one JSON object, in builder units"},
    {"--xyz", EModelsAction::kXyz, "N", "trial N in XYZ format, in builder units"},
    {"--deck", EModelsAction::kCheckDeck, "FILE",
     "with --check or --json: a deck of one's own molecules (CSV)"},
    {"--check", EModelsAction::kCheckDeck, "",
     "each row of the deck with its worked-out answer, the key and any doubt"},
    {"--help", EModelsAction::kHelp, "", "this text"},
}};

const SModelsOption* FindOption(const QString& name) {
    for (const SModelsOption& option : kModelsOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// The action keeps its default kHelp, so a caller has to look at error before action.
SModelsCommand Failure(const QString& error) {
    SModelsCommand command;
    command.error = error;
    return command;
}

QString IndexRange() {
    return QStringLiteral("0 to %1").arg(kTrialCount - 1);
}

// What --deck goes with: each is given alone, once.
struct SDeckAction {
    const char* option;
    EModelsAction action;
};

const std::array<SDeckAction, 2> kDeckActions{{
    {"--check", EModelsAction::kCheckDeck},
    {"--json", EModelsAction::kDeckJson},
}};

// --deck FILE with --check or --json, in either order.
SModelsCommand ParseDeck(const QStringList& args) {
    // Taking the action option out of a copy makes the order irrelevant: "--check --deck a.csv"
    // and "--deck a.csv --check" both leave "--deck a.csv". removeOne takes a single occurrence,
    // so a repeated --check stays behind and is reported as unexpected.
    QStringList rest = args;
    QStringList given;
    SModelsCommand command;
    for (const SDeckAction& deckAction : kDeckActions) {
        if (rest.removeOne(QLatin1String(deckAction.option))) {
            given << QLatin1String(deckAction.option);
            command.action = deckAction.action;
        }
    }
    if (given.isEmpty())
        return Failure(QStringLiteral("--deck needs --check or --json"));
    if (given.size() > 1)
        return Failure(QStringLiteral("--check and --json do not go together"));
    // Reached without --deck only when the arguments began with --check. Passing this test also
    // means rest is not empty, which first() below needs.
    if (!rest.contains(QStringLiteral("--deck")))
        return Failure(QStringLiteral("%1 needs --deck FILE").arg(given.first()));
    if (rest.first() != QLatin1String("--deck"))
        return Failure(QStringLiteral("unexpected argument '%1'").arg(rest.first()));
    if (rest.size() < 2)
        return Failure(QStringLiteral("--deck needs a deck file"));
    if (rest.size() > 2)
        return Failure(QStringLiteral("unexpected argument '%1'").arg(rest.at(2)));
    command.deck = rest.at(1);
    return command;
}

} // namespace

SModelsCommand ParseModelsArguments(const QStringList& args) {
    if (args.isEmpty())
        return Failure(QStringLiteral("no option given"));
    // --deck is looked for anywhere, because "--json --deck FILE" begins just like the trial form
    // of --json.
    if (args.contains(QStringLiteral("--deck")) || args.first() == QLatin1String("--check"))
        return ParseDeck(args);
    const SModelsOption* option = FindOption(args.first());
    if (!option)
        return Failure(QStringLiteral("unknown option '%1'").arg(args.first()));
    const bool takesTrial = QLatin1String(option->operand) == QLatin1String("N");
    // The option itself counts: "--json 3" has 2 arguments. With more than expected,
    // args.at(expected) is the first one too many.
    const int expected = takesTrial ? 2 : 1;
    if (args.size() < expected)
        return Failure(
            QStringLiteral("%1 needs a trial index (%2)").arg(option->name, IndexRange()));
    if (args.size() > expected)
        return Failure(QStringLiteral("unexpected argument '%1'").arg(args.at(expected)));

    SModelsCommand command;
    command.action = option->action;
    if (takesTrial) {
        bool ok = false;
        command.trial = args.at(1).toInt(&ok);
        // toInt clears ok for text that is no number or does not fit an int. "x", "-1" and
        // kTrialCount itself are all refused.
        if (!ok || command.trial < 0 || command.trial >= kTrialCount)
            return Failure(
                QStringLiteral("'%1' is not a trial index (%2)").arg(args.at(1), IndexRange()));
    }
    return command;
}

QString ModelsUsage() {
    QString usage =
        QStringLiteral("Usage: quellix-models OPTION\n"
                       "       quellix-models --deck FILE --check\n"
                       "       quellix-models --deck FILE --json\n"
                       "Prints the trial catalogue or one trial's model (N is a trial "
                       "index, %1),\nor checks a deck of one's own molecules, or exports "
                       "the rows it can ask as a JSON\narray of such models.\n\n")
            .arg(IndexRange());
    for (const SModelsOption& option : kModelsOptions) {
        const QString operand = QLatin1String(option.operand);
        const QString name = QLatin1String(option.name) +
                             (operand.isEmpty() ? QString() : QLatin1Char(' ') + operand);
        // The negative width pads on the right: "--deck FILE" has 11 characters and gets 2 spaces,
        // so the help texts line up.
        usage += QStringLiteral("  %1%2\n").arg(name, -13).arg(QLatin1String(option.help));
    }
    return usage;
}
