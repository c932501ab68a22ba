#pragma once

#include <QString>

// Text pieces of the tool's output, written by hand so that every coordinate keeps six decimals.

// A quoted, escaped JSON string.
QString JsonString(const QString& text);

// A fixed-point number with six decimals, for JSON and XYZ; values that round to zero print
// without a sign.
QString FixedNumber(double value);
