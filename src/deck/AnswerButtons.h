#pragma once

#include <QString>

// The labels of a question kind's four buttons, as a deck's answers must name them.

// The button that key names: its label, or an angle's without the degree sign; empty for none.
QString ButtonLabel(int kind, const QString& key);

// Whether label is one of kind's buttons.
bool IsButton(int kind, const QString& label);

// The index, from 0, of kind's button labelled label; 4 when none is.
int ButtonIndex(int kind, const QString& label);

// The labels for a message, e.g. "sp3, sp2, sp, p".
QString ButtonList(int kind);
