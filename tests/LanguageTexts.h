#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <utility>

// The texts of one language that live outside its .ts file: the help page, the menu entry and
// the software-centre metadata.

inline QString ReadUtf8(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The entities the help pages use, decoded; any other is left as it is, for the caller to find.
inline QString DecodeEntities(QString html) {
    static const std::pair<QString, QString> kNamed[] = {
        {QStringLiteral("&nbsp;"), QStringLiteral("\u00a0")},
        {QStringLiteral("&ldquo;"), QStringLiteral("\u201c")},
        {QStringLiteral("&rdquo;"), QStringLiteral("\u201d")},
        {QStringLiteral("&lt;"), QStringLiteral("<")},
        {QStringLiteral("&gt;"), QStringLiteral(">")},
        {QStringLiteral("&quot;"), QStringLiteral("\"")},
    };
    for (const auto& [entity, text] : kNamed)
        html.replace(entity, text);
    static const QRegularExpression numeric(QStringLiteral("&#(\\d+);"));
    for (QRegularExpressionMatch m = numeric.match(html); m.hasMatch(); m = numeric.match(html))
        html.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    return html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The body of a help page without its pictures and style: what a reader sees, still marked up.
inline QString HelpPageBody(const QString& html) {
    QString body = html.mid(html.indexOf(QStringLiteral("<body")));
    static const QRegularExpression notText(QStringLiteral("<(svg|style|script)\\b.*?</\\1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return body.remove(notText);
}

// A help page's body as plain text: no markup, entities decoded, and each run of line breaks
// and blanks one blank (no-break spaces stay).
inline QString HelpPageText(const QString& html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r\\n]+"));
    return DecodeEntities(HelpPageBody(html).remove(tag)).replace(blanks, QStringLiteral(" "));
}

// The keys a help page names, one <kbd> each.
inline QStringList HelpPageKeys(const QString& html) {
    static const QRegularExpression kbd(QStringLiteral("<kbd>(.*?)</kbd>"));
    QStringList keys;
    for (auto it = kbd.globalMatch(HelpPageBody(html)); it.hasNext();)
        keys << DecodeEntities(it.next().captured(1));
    return keys;
}

// The text of every element of the metadata in the language, as one text each.
inline QStringList MetainfoTexts(const QString& xml, const QString& language) {
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.attributes().value(QStringLiteral("xml:lang")) == language)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

// The menu entry's texts in the language: its name and comment, and each keyword alone.
inline QStringList DesktopTexts(const QString& entry, const QString& language) {
    QStringList texts;
    const QString suffix = QLatin1Char('[') + language + QStringLiteral("]=");
    for (const QString& line : entry.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(suffix);
        if (at < 0)
            continue;
        const QString value = line.mid(at + suffix.size());
        if (line.startsWith(QStringLiteral("Keywords[")))
            texts << value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        else
            texts << value;
    }
    return texts;
}
