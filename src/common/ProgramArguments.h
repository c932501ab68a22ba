#pragma once

#include <QString>
#include <QStringList>

// The program's arguments as texts, decoded as file names are. Bytes that are not valid in the
// system's encoding do not come back from the text: those arguments are also in m_lossy.
struct SArguments {
    QStringList m_texts;
    QStringList m_lossy;
};

SArguments DecodeArguments(int argc, char* argv[]);

// Whether the value of option name, given as value or as --name=value, came in bytes that its
// text does not give back.
bool IsLossyArgument(const QStringList& lossy, const QString& name, const QString& value);

// The arguments without the options that Qt's GUI application takes for itself (-platform NAME,
// -style=NAME, -reverse, ...), so that the program's own can be checked before a display is
// opened.
QStringList WithoutQtOptions(const QStringList& arguments);
