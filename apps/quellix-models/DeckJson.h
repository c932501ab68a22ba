#pragma once

#include <QString>

struct SDeckCheck;

// A checked deck exported for other programs.
struct SDeckJson {
    QString json;       // one JSON array: each row that can be asked, as --json writes a trial
    QString complaints; // one line per row left out and per error of the whole file; empty
                        // when every row is in json
};

// Builds each row's scene with the standard radii, in builder units; deck names the file in the
// complaints.
SDeckJson DeckJson(const QString& deck, const SDeckCheck& check);
