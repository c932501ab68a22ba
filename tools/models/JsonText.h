#pragma once

#include <QString>

// Small pieces of JSON text, written by hand so that every coordinate keeps six decimals.

// A quoted, escaped JSON string.
QString JsonString(const QString& text);

// A fixed-point number with six decimals; values that round to zero print without a sign.
QString JsonNumber(double value);
