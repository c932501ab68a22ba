#pragma once

#include <QFile>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>

// One message of a .ts file, as lupdate writes it.
struct STsMessage {
    QString translation;
    QString type; // empty for a finished one; "unfinished", "obsolete" or "vanished"
};

// Messages by context and source text ("context\x04source").
using TsMessages = QMap<QString, STsMessage>;

inline QString TsKey(const QString& context, const QString& source) {
    return context + QChar(4) + source;
}

// The messages of a .ts file; false if it cannot be read or parsed.
inline bool ReadTsFile(const QString& path, TsMessages& messages) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    STsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                message.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.insert(TsKey(context, source), message);
        }
    }
    return !xml.hasError();
}
