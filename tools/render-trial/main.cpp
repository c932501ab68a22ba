// quellix-render-trial: draws one trial to a PNG file, for the instruction pictures and the icon.
// Needs an X server (run it under xvfb-run on a machine without one).

#include "trials/TrialTable.h"
#include "view/TrialRenderer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QRegularExpression>
#include <QTextStream>

#include <optional>

namespace {

// What one run draws. It is complete only once ParseRequest has returned an empty text; after an
// error some fields are still unset.
struct SRequest {
    int trial = 0;
    QSize size;
    SRenderOptions options;
    QString output;
};

// Takes digits on both sides of a small x and nothing around them: "400x300" gives 400 by 300,
// while "400" and "-4x3" give nothing.
std::optional<QSize> ParseSize(const QString& text) {
    const auto match = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // A number too large for int converts to 0, which makes the size empty, so the next test turns
    // it down together with a plain 0.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.isEmpty())
        return std::nullopt;
    return size;
}

// Writes each angle as it goes, so after a false return options may be half changed: "10,20,z"
// leaves 10, 20 and 0. The caller must then give up the request.
bool ParseAngles(const QString& text, SRenderOptions& options) {
    // Empty parts are kept: "10,,5" has three parts and fails at the middle one.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        return false;
    double* const angles[3] = {&options.start.x, &options.start.y, &options.start.z};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        *angles[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok)
            return false;
    }
    return true;
}

// Fills request from the command line; returns an error message, or an empty string.
QString ParseRequest(const QCommandLineParser& parser, SRequest& request) {
    bool ok = false;
    request.trial = parser.value(QStringLiteral("trial")).toInt(&ok);
    // ok tells a real 0 from text that is no number, which also converts to 0.
    if (!parser.isSet(QStringLiteral("trial")) || !ok || request.trial < 0 ||
        request.trial >= kTrialCount)
        return QStringLiteral("--trial needs an index from 0 to %1").arg(kTrialCount - 1);
    // The option has a default, so a command line without it arrives here as 400x400.
    const auto size = ParseSize(parser.value(QStringLiteral("size")));
    if (!size)
        return QStringLiteral("--size needs WIDTHxHEIGHT in pixels, e.g. 400x300");
    request.size = *size;
    request.options.labels = !parser.isSet(QStringLiteral("no-labels"));
    // Angles are optional; left out, the start orientation stays as SRenderOptions sets it.
    if (parser.isSet(QStringLiteral("angles")) &&
        !ParseAngles(parser.value(QStringLiteral("angles")), request.options))
        return QStringLiteral("--angles needs three numbers x,y,z in degrees");
    request.output = parser.value(QStringLiteral("output"));
    if (request.output.isEmpty())
        return QStringLiteral("-o needs the path of the PNG file to write");
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quellix-render-trial"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws one Quellix trial, as the molecule view shows it, to a PNG file."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("trial"), QStringLiteral("Trial index, 0 to 84."), QStringLiteral("N")},
        {QStringLiteral("size"), QStringLiteral("Picture size in pixels (default 400x400)."),
         QStringLiteral("WxH"), QStringLiteral("400x400")},
        {QStringLiteral("no-labels"), QStringLiteral("Leave out the element labels.")},
        {QStringLiteral("angles"),
         QStringLiteral("Start orientation in degrees about the molecule's x, y and z axes."),
         QStringLiteral("x,y,z")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("The PNG file to write."),
         QStringLiteral("out.png")},
    });
    // Ends the program itself after --help or an unknown option, so the code below sees only
    // options that were declared.
    parser.process(app);

    QTextStream err(stderr);
    SRequest request;
    const QString error = ParseRequest(parser, request);
    if (!error.isEmpty()) {
        err << "quellix-render-trial: " << error << '\n';
        // Exit code 2 stands for a wrong command line, 1 for a picture that could not be drawn or
        // written.
        return 2;
    }
    const QImage image = RenderTrial(request.trial, request.size, request.options);
    if (image.isNull()) {
        err << "quellix-render-trial: OpenGL could not draw the trial\n";
        return 1;
    }
    // The format is named, so the file is a PNG whatever its suffix.
    if (!image.save(request.output, "PNG")) {
        err << "quellix-render-trial: cannot write " << request.output << '\n';
        return 1;
    }
    return 0;
}
