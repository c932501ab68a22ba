#pragma once

#include <QStringList>

class QTextStream;

// Exit statuses of quellix-models.
constexpr int kModelsOk = 0;
constexpr int kModelsUsageError = 2;
// A deck with a row that cannot be asked (or, exported, drawn), or that cannot be read.
constexpr int kModelsDeckNotAskable = 2;

// Runs quellix-models on args (without the program name), writing results to out and complaints
// to err; returns the exit status.
int RunModels(const QStringList& args, QTextStream& out, QTextStream& err);
