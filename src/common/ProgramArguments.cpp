/*
 * Turns the raw argument bytes into texts and separates Qt's options from the program's own.
 * DecodeArguments notes the texts that do not encode back to the same bytes, and IsLossyArgument
 * later looks an option's value up among them. WithoutQtOptions works on the texts alone and needs
 * no application object.
 */
#include "ProgramArguments.h"

#include <QFile>

namespace {

// Qt's own options, as its GUI application, widgets and X11 platform take them out of the
// arguments; a value follows in the next argument or after '=' (only after it for the QML
// debugger).
struct SQtOption {
    const char* name;
    bool hasValue;
};

const SQtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"qmljsdebugger", false},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

const SQtOption* FindQtOption(const QString& argument) {
    // Qt takes -name and --name alike.
    QString name = argument.startsWith(QStringLiteral("--")) ? argument.mid(2) : argument.mid(1);
    // "-style=NAME" is looked up as "style"; the whole name must match, in the same case.
    name = name.section(u'=', 0, 0);
    for (const SQtOption& option : kQtOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

} // namespace

SArguments DecodeArguments(int argc, char* argv[]) {
    SArguments arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString text = QFile::decodeName(bytes);
        arguments.m_texts << text;
        // Encoding the text again and comparing it with the input shows whether decoding lost any
        // bytes.
        if (QFile::encodeName(text) != bytes)
            arguments.m_lossy << text;
    }
    return arguments;
}

// The list holds whole arguments, so a value given separately is found by itself and one given
// after '=' only with its "--name=" in front.
bool IsLossyArgument(const QStringList& lossy, const QString& name, const QString& value) {
    return lossy.contains(value) || lossy.contains(QStringLiteral("--%1=%2").arg(name, value));
}

QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList own;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QStringLiteral("--")) {
            // From "--" on, everything is copied, the "--" included, even where it looks like a Qt
            // option.
            own << arguments.mid(i);
            break;
        }
        // The first argument is the program's own name and stays, even if it starts with '-'.
        const SQtOption* option =
            i > 0 && argument.startsWith(u'-') ? FindQtOption(argument) : nullptr;
        if (!option) {
            own << argument;
            continue;
        }
        // "-style NAME" drops two arguments, "-style=NAME" one. When the value is missing at the
        // end, the index passes the size and the loop ends.
        if (option->hasValue && !argument.contains(u'='))
            ++i;
    }
    return own;
}
