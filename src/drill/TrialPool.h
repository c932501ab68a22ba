#pragma once

class ITrialCatalogue;

#include <QString>

#include <optional>
#include <vector>

// The command line's filters of the trials the drill draws from; a filter not given is nullopt.
struct SPoolFilters {
    std::optional<QString> trials;    // indexes and ranges, "0-45,83", or "all"
    std::optional<QString> questions; // question kinds by their results-file names, "angle,..."
    std::optional<QString> molecules; // molecule names, English or the installed language's
};

// The pool, ascending, or the mistake that names what did not match.
struct STrialPool {
    std::vector<int> trials;
    QString error;
};

// The pool of trials' indexes in the catalogue. Without filters, the trials it draws from when
// nothing narrows the pool (the built-in drill's own 0 to 45). --trials gives the pool its set,
// else it starts from all trials; --questions and --molecules keep only the trials they name.
STrialPool MakeTrialPool(const SPoolFilters& filters, const ITrialCatalogue& trials);
