/*
 * Loads a deck for the drill on an all-or-nothing basis. The file is checked, a catalogue is built
 * from the check, and the filters then pick a pool from that catalogue. A complaint at either
 * stage ends the loading, and the caller gets the text with no trials and an empty pool.
 */
#include "deck/DeckTrials.h"

#include "deck/DeckCheck.h"
#include "deck/DeckComplaints.h"

#include <algorithm>

namespace {

// The rows the catalogue left out: those the check refuses, and those whose models cannot be
// drawn.
QString LeftOutComplaints(const QString& program, const QString& path, const SDeckCheck& check,
                          const CDeckCatalogue& trials) {
    QString text;
    for (const SDeckError& row : trials.LeftOut()) {
        // The catalogue's entry gives the line and the reason; the checked row with the same line
        // supplies the title for the complaint.
        const auto checked =
            std::find_if(check.rows.cbegin(), check.rows.cend(),
                         [&row](const SRowCheck& c) { return c.row.line == row.line; });
        if (checked != check.rows.cend())
            text += DeckRowComplaint(program, path, *checked, row.reason);
    }
    return text;
}

} // namespace

SDeckTrials LoadDeckTrials(const QString& program, const QString& path,
                           const SPoolFilters& filters) {
    const SDeckCheck check = CheckDeckFile(path);
    auto trials = std::make_unique<CDeckCatalogue>(check);
    SDeckTrials loaded;
    loaded.complaints =
        DeckFileComplaints(program, path, check) + LeftOutComplaints(program, path, check, *trials);
    if (loaded.complaints.isEmpty() && trials->Count() == 0)
        loaded.complaints = QStringLiteral("%1: %2: the deck has no rows\n").arg(program, path);
    if (!loaded.complaints.isEmpty())
        return loaded;
    STrialPool pool = MakeTrialPool(filters, *trials);
    if (!pool.error.isEmpty()) {
        loaded.complaints = QStringLiteral("%1: %2\n").arg(program, pool.error);
        return loaded;
    }
    // Handed over only after the last possible failure, so trials is non-null exactly when
    // complaints is empty.
    loaded.trials = std::move(trials);
    loaded.pool = std::move(pool.trials);
    return loaded;
}
