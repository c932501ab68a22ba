#include "ResultsCsv.h"

namespace {

constexpr char16_t kFormulaStarts[] = u"=+-@\t\r";
// A semicolon as well: a spreadsheet set to split on semicolons starts a cell after each one.
constexpr char16_t kQuotedIf[] = u",\"\r\n;";
constexpr char16_t kCellBreak = u';';

bool StartsAsFormula(QStringView text) {
    return !text.isEmpty() && QStringView(kFormulaStarts).contains(text.front());
}

bool NeedsQuotes(const QString& text) {
    for (const QChar c : QStringView(kQuotedIf)) {
        if (text.contains(c))
            return true;
    }
    return false;
}

// An apostrophe before every cell that would begin as a formula: the text's start, and after
// each semicolon.
QString Neutralised(const QString& text) {
    QString result;
    result.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool cellStarts = i == 0 || text.at(i - 1) == kCellBreak;
        if (cellStarts && StartsAsFormula(QStringView(text).mid(i)))
            result += u'\'';
        result += text.at(i);
    }
    return result;
}

} // namespace

QString CsvField(const QString& text) {
    QString field = Neutralised(text);
    if (!NeedsQuotes(field))
        return field;
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QString CsvFieldText(const QString& field) {
    QString text;
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const bool cellStarts = i == 0 || field.at(i - 1) == kCellBreak;
        if (cellStarts && field.at(i) == u'\'' && StartsAsFormula(QStringView(field).mid(i + 1)))
            continue;
        text += field.at(i);
    }
    return text;
}

QByteArray CsvLine(const QStringList& fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields)
        quoted << CsvField(field);
    return (quoted.join(u',') + QStringLiteral("\r\n")).toUtf8();
}
