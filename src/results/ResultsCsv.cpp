#include "ResultsCsv.h"

namespace {

constexpr char16_t kFormulaStarts[] = u"=+-@\t\r";
constexpr char16_t kQuotedIf[] = u",\"\r\n";

bool StartsAsFormula(const QString& text) {
    return !text.isEmpty() && QStringView(kFormulaStarts).contains(text.front());
}

bool NeedsQuotes(const QString& text) {
    for (const QChar c : QStringView(kQuotedIf)) {
        if (text.contains(c))
            return true;
    }
    return false;
}

} // namespace

QString CsvField(const QString& text) {
    QString field = StartsAsFormula(text) ? u'\'' + text : text;
    if (!NeedsQuotes(field))
        return field;
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QString CsvFieldText(const QString& field) {
    const bool neutralised = field.startsWith(u'\'') && StartsAsFormula(field.mid(1));
    return neutralised ? field.mid(1) : field;
}

QByteArray CsvLine(const QStringList& fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields)
        quoted << CsvField(field);
    return (quoted.join(u',') + QStringLiteral("\r\n")).toUtf8();
}
