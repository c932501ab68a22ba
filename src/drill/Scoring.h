#pragma once

#include "QuellixDoc.h"

class ITrialCatalogue;

// The response to trial of trials answered with button (0 to 3) after seconds: the trial's
// names, both answers' labels and whether it was right, as the record and the results file keep
// them. An answer is scored here, once.
SResponse ScoreAnswer(const ITrialCatalogue& trials, int trial, int button, double seconds);
