#pragma once

#include <QStringList>

// Each file by the fewest last parts of its path that no other file of paths ends in: the base
// name alone, or 4b/quellix.csv beside 4c/quellix.csv. The same file named twice is one name.
QStringList ShortestDistinctNames(const QStringList& paths);
