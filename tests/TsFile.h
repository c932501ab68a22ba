#pragma once

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// One message of a .ts file, as lupdate writes it.
struct STsMessage {
    QString translation; // a plural message's first form
    QString type;        // empty for a finished one; "unfinished", "obsolete" or "vanished"
    QStringList forms;   // a plural message's forms

    QStringList Texts() const { return forms.isEmpty() ? QStringList{translation} : forms; }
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
                message.translation.clear();
                message.forms.clear();
                while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                         xml.name() == QLatin1String("translation"))) {
                    if (xml.isCharacters())
                        message.translation += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        message.forms << xml.readElementText();
                }
                if (!message.forms.isEmpty())
                    message.translation = message.forms.front();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.insert(TsKey(context, source), message);
        }
    }
    return !xml.hasError();
}
