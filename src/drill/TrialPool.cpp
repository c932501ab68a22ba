/*
 * Turns the command line's filters into the ascending indexes of the trials to draw. MakeTrialPool
 * walks the kFilters table, lets each given filter's function read its text into a set, and
 * intersects that set with the pool so far. So the items of one list add up, while separate lists
 * narrow each other. The first list that cannot be read ends the work with its message and an
 * empty pool.
 */
#include "TrialPool.h"

#include "common/Translate.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialCatalogue.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <set>

namespace {

using TrialSet = std::set<int>;

// When error is set, trials may still hold the items read before the mistake, so error must be
// tested first.
struct SFilterResult {
    TrialSet trials;
    QString error;
};

// Both ends are included. A last below first gives the empty set, as Range(0, -1) does for a
// catalogue without trials.
TrialSet Range(int first, int last) {
    TrialSet trials;
    for (int i = first; i <= last; ++i)
        trials.insert(i);
    return trials;
}

QString NotAnIndexOrRange(const QString& item) {
    return QCoreApplication::translate(
               "CTrialPool", "'%1' in --trials is neither a trial index nor a range such as 0-45.")
        .arg(item);
}

// A trial index of the catalogue, or -1 after setting error; item is the list's entry it is from.
int TakeIndex(const ITrialCatalogue& trials, const QString& text, const QString& item,
              QString& error) {
    bool ok = false;
    const int index = text.toInt(&ok);
    // toInt also accepts a sign, as in "+5", so the first character must be a digit. ok is tested
    // before it because an empty text has no first character.
    if (!ok || !text.at(0).isDigit()) {
        error = NotAnIndexOrRange(item);
        return -1;
    }
    if (index >= trials.Count()) {
        error = QCoreApplication::translate("CTrialPool",
                                            "There is no trial %1: the trials run from 0 to %2.")
                    .arg(text, QString::number(trials.Count() - 1));
        return -1;
    }
    return index;
}

SFilterResult TrialsOfList(const ITrialCatalogue& trials, const QString& list) {
    // The word stands for the whole list only: in "all,3" it is read as an index and refused.
    if (list.trimmed().compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
        return {Range(0, trials.Count() - 1), {}};
    SFilterResult result;
    for (const QString& raw : list.split(u',')) {
        const QString item = raw.trimmed();
        // A single index gives one part that serves as both ends, so "83" is read as 83 to 83.
        // "-5" gives an empty first part, which TakeIndex refuses.
        const QStringList ends = item.split(u'-');
        if (item.isEmpty() || ends.size() > 2) {
            result.error = NotAnIndexOrRange(item);
            return result;
        }
        const int first = TakeIndex(trials, ends.first().trimmed(), item, result.error);
        // The second end is read only after a good first one, so one message is made for an entry,
        // about its first mistake.
        const int last =
            first < 0 ? -1 : TakeIndex(trials, ends.last().trimmed(), item, result.error);
        if (last < 0)
            return result;
        if (last < first) {
            result.error = QCoreApplication::translate("CTrialPool",
                                                       "The range %1 in --trials runs backwards.")
                               .arg(item);
            return result;
        }
        // Entries may overlap: "0-3,2-5" gives 0 to 5, each once.
        result.trials.merge(Range(first, last));
    }
    return result;
}

// Collects the trials of each named kind in turn. One unknown name fails the whole list, with the
// valid names in the message.
SFilterResult TrialsOfKinds(const ITrialCatalogue& trials, const QString& list) {
    SFilterResult result;
    for (const QString& raw : list.split(u',')) {
        const QString name = raw.trimmed();
        const int kind = FindQuestionKind(name);
        if (kind < 0) {
            QStringList names;
            for (int k = 0; k < kQuestionKindCount; ++k)
                names << QuestionKind(k).name;
            result.error =
                QCoreApplication::translate(
                    "CTrialPool", "Unknown question kind '%1' in --questions. The kinds are %2.")
                    .arg(name, names.join(QStringLiteral(", ")));
            return result;
        }
        for (int i = 0; i < trials.Count(); ++i) {
            if (trials.Kind(i) == kind)
                result.trials.insert(i);
        }
    }
    return result;
}

// Every trial's molecule name, in English and in the installed language.
struct SMoleculeName {
    QString name;
    QString english;
};

// Gives two entries a trial, both leading back to the English name by which the catalogue is
// searched. Trials that share a molecule repeat its entries, which changes nothing, as only a
// longer match replaces the one found.
std::vector<SMoleculeName> MoleculeNames(const ITrialCatalogue& trials) {
    std::vector<SMoleculeName> names;
    for (int i = 0; i < trials.Count(); ++i) {
        const QString english = trials.MoleculeName(i);
        names.push_back({english, english});
        names.push_back({Translate("Molecules", english), english});
    }
    return names;
}

QString EnglishMoleculeNames(const ITrialCatalogue& trials) {
    QStringList names;
    for (int i = 0; i < trials.Count(); ++i)
        names << trials.MoleculeName(i);
    names.removeDuplicates();
    return names.join(QStringLiteral(", "));
}

// Some names hold commas themselves ("3,4-dimethyl-1-pentene"), so the list is read name by
// name: the longest name that ends at a comma or at the end wins.
SFilterResult TrialsOfMolecules(const ITrialCatalogue& trials, const QString& list) {
    const std::vector<SMoleculeName> names = MoleculeNames(trials);
    SFilterResult result;
    qsizetype at = 0;
    // at may equal the size here, so an empty list or a trailing comma is looked up as an empty
    // name instead of being passed over.
    while (at <= list.size()) {
        while (at < list.size() && list.at(at).isSpace())
            ++at;
        const SMoleculeName* match = nullptr;
        qsizetype matchEnd = at;
        for (const SMoleculeName& candidate : names) {
            // Near the end of the list mid returns fewer characters than the name has, so the
            // comparison fails there without a length check.
            if (list.mid(at, candidate.name.size()).compare(candidate.name, Qt::CaseInsensitive) !=
                0)
                continue;
            qsizetype end = at + candidate.name.size();
            while (end < list.size() && list.at(end).isSpace())
                ++end;
            // If the names were "a" and "a,b", the list "a,b" would match both, with ends at 1 and
            // 3, and the later end would win.
            if ((end == list.size() || list.at(end) == u',') && (!match || end > matchEnd)) {
                match = &candidate;
                matchEnd = end;
            }
        }
        if (!match) {
            // An unknown name has no known end, so the message quotes the text up to the next
            // comma, or all the rest when there is none.
            const qsizetype comma = list.indexOf(u',', at);
            const QString item = list.mid(at, comma < 0 ? -1 : comma - at).trimmed();
            result.error =
                QCoreApplication::translate(
                    "CTrialPool", "Unknown molecule '%1' in --molecules. The molecules are %2.")
                    .arg(item, EnglishMoleculeNames(trials));
            return result;
        }
        // The English name is compared whichever language was typed, and every trial of that
        // molecule is added.
        for (int i = 0; i < trials.Count(); ++i) {
            if (trials.MoleculeName(i) == match->english)
                result.trials.insert(i);
        }
        // Steps over the comma. After the last name this gives size + 1, which ends the loop.
        at = matchEnd + 1;
    }
    return result;
}

// One option: value picks its text out of SPoolFilters, and trials is the function that reads the
// text.
struct SFilter {
    const char* option;
    std::optional<QString> SPoolFilters::*value;
    SFilterResult (*trials)(const ITrialCatalogue& trials, const QString& list);
};

const SFilter kFilters[] = {
    {"--trials", &SPoolFilters::trials, &TrialsOfList},
    {"--questions", &SPoolFilters::questions, &TrialsOfKinds},
    {"--molecules", &SPoolFilters::molecules, &TrialsOfMolecules},
};

} // namespace

STrialPool MakeTrialPool(const SPoolFilters& filters, const ITrialCatalogue& trials) {
    const bool shaped = std::any_of(std::begin(kFilters), std::end(kFilters),
                                    [&](const SFilter& f) { return bool(filters.*f.value); });
    // Any filter makes the pool start from the whole catalogue, since otherwise trials outside the
    // drawn ones could not be asked for by kind or molecule.
    TrialSet pool = Range(0, (shaped ? trials.Count() : trials.DrawnCount()) - 1);
    QStringList given;
    for (const SFilter& filter : kFilters) {
        const std::optional<QString>& value = filters.*filter.value;
        if (!value)
            continue;
        const SFilterResult result = filter.trials(trials, *value);
        if (!result.error.isEmpty())
            return {{}, result.error};
        TrialSet kept;
        std::set_intersection(pool.begin(), pool.end(), result.trials.begin(), result.trials.end(),
                              std::inserter(kept, kept.end()));
        pool = std::move(kept);
        given << QStringLiteral("%1 %2").arg(QLatin1String(filter.option), *value);
    }
    if (pool.empty())
        return {{},
                QCoreApplication::translate("CTrialPool",
                                            "No trial matches all of %1: the pool is empty.")
                    .arg(given.join(QLatin1Char(' ')))};
    return {{pool.begin(), pool.end()}, {}};
}
