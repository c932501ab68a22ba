#pragma once

#include "deck/DeckCatalogue.h"
#include "drill/TrialPool.h"

#include <QString>

#include <memory>
#include <vector>

// A deck given to the drill: its trials and the pool the filters leave of them, or the
// complaints, one line each, why the drill cannot ask it.
struct SDeckTrials {
    std::unique_ptr<CDeckCatalogue> trials;
    std::vector<int> pool;
    QString complaints;
};

// Reads and checks the deck at path; every row must be askable and drawable, and the filters
// must leave a pool. program names the complaints' sender, e.g. "quellix".
SDeckTrials LoadDeckTrials(const QString& program, const QString& path,
                           const SPoolFilters& filters);
