#pragma once

#include <QString>
#include <QStringList>

// Up to count of the candidates that look like name, the likest first: the same but for case and
// accents, one holding the other, or a few letters apart. For "did you mean" when a name matches
// no one.
QStringList ClosestNames(const QString& name, const QStringList& candidates, int count = 3);
