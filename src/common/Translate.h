#pragma once

#include <QCoreApplication>
#include <QString>

// Marks a source text in a table for lupdate, which knows it as an alias of QT_TRANSLATE_NOOP,
// and keeps it a UTF-16 literal like the tables' other texts.
#define QX_TRANSLATE_NOOP(context, text) u"" text

// A table's source text in the language installed now; the text itself when there is none.
inline QString Translate(const char* context, const QString& sourceText) {
    return QCoreApplication::translate(context, sourceText.toUtf8().constData());
}

inline QString Translate(const char* context, const char16_t* sourceText) {
    return Translate(context, QString::fromUtf16(sourceText));
}
