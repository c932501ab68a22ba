/*
 * Formats strings and numbers for the tool's JSON and XYZ output.
 */
#include "TextFormat.h"

#include <cmath>

QString JsonString(const QString& text) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            quoted += QStringLiteral("\\\"");
            break;
        case '\\':
            quoted += QStringLiteral("\\\\");
            break;
        case '\n':
            quoted += QStringLiteral("\\n");
            break;
        case '\r':
            quoted += QStringLiteral("\\r");
            break;
        case '\t':
            quoted += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                quoted += c;
        }
    }
    return quoted + QLatin1Char('"');
}

// The limit is half of the sixth decimal: -4e-7 prints as "0.000000", 6e-7 as "0.000001".
QString FixedNumber(double value) {
    // Positions like 6e-17 from sin(180°) would otherwise print as "-0.000000".
    if (std::abs(value) < 5e-7)
        value = 0.0;
    return QString::number(value, 'f', 6);
}
