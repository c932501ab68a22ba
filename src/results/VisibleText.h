#pragma once

#include <QString>

// Characters that are not seen but change what a text looks like: controls other than line
// breaks and tabs, joiners, zero-width spaces and the marks that turn the direction of writing.
// Two names that look alike on screen may differ in them, and a direction override turns what
// follows it around.
bool HoldsHiddenCharacters(QStringView text);

// The text with each such character written out, as in "Ann⟨U+202E⟩".
QString VisibleText(QStringView text);
