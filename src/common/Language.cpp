/*
 * Picks the interface language and keeps its translators installed in the application.
 * InstallLanguage takes a code from ChooseLanguage, stores it in one shared record and loads the
 * matching translators; CurrentLanguage and LocalizedFile read the code back from that record. The
 * application object must exist before InstallLanguage runs. A later call first takes out what the
 * earlier one installed.
 */
#include "Language.h"

#include "common/BuildInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>

namespace {

const QString kEnglish = QStringLiteral("en");

struct SInstalledLanguage {
    QString code = kEnglish;
    // The program's translation and Qt's own (Yes, No and the key names).
    std::array<std::unique_ptr<QTranslator>, 2> translators;
};

SInstalledLanguage& Installed() {
    static SInstalledLanguage installed;
    return installed;
}

// "de" of "de-DE", "de_DE.UTF-8" or "de".
QString PrimaryLanguage(const QString& name) {
    // The cut at '-' comes first: "de_DE.UTF-8" becomes "de_DE.UTF", and the cut at '_' then
    // leaves "de".
    return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

const QStringList& SupportedLanguages() {
    static const QStringList kLanguages =
        QStringList{kEnglish} + QStringLiteral(QUELLIX_TRANSLATIONS).split(QLatin1Char(','));
    return kLanguages;
}

// A request is compared as it stands, so "DE" is not reduced to "de"; only the system's names go
// through PrimaryLanguage.
QString ChooseLanguage(const QString& requested, const QStringList& systemLanguages) {
    if (!requested.isEmpty())
        return SupportedLanguages().contains(requested) ? requested : kEnglish;
    for (const QString& language : systemLanguages) {
        const QString code = PrimaryLanguage(language);
        if (SupportedLanguages().contains(code))
            return code;
    }
    return kEnglish;
}

void InstallLanguage(const QString& requested) {
    SInstalledLanguage& installed = Installed();
    // Each translator leaves the application before it is deleted, so Qt holds no pointer to a
    // freed one.
    for (std::unique_ptr<QTranslator>& translator : installed.translators) {
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    installed.code = ChooseLanguage(requested, QLocale::system().uiLanguages());
    if (installed.code == kEnglish)
        return;

    const std::array<std::pair<QString, QString>, 2> files{{
        {QStringLiteral(":/translations/quellix_%1.qm").arg(installed.code), QString()},
        {QStringLiteral("qtbase_%1.qm").arg(installed.code),
         QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
    }};
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto translator = std::make_unique<QTranslator>();
        // A missing Qt translation leaves Qt's buttons in English; nothing to report.
        if (translator->load(files[i].first, files[i].second)) {
            QCoreApplication::installTranslator(translator.get());
            // installTranslator does not take ownership, so the record must keep the translator
            // alive while it is installed.
            installed.translators[i] = std::move(translator);
        }
    }
}

QString CurrentLanguage() {
    return Installed().code;
}

QString LocalizedFile(const QString& directory, const QString& relativePath) {
    const QString english = directory + relativePath;
    if (CurrentLanguage() == kEnglish)
        return english;
    QString localized = english;
    // The code goes before the last dot of the whole path, so relativePath needs an extension.
    localized.insert(localized.lastIndexOf(QLatin1Char('.')), QLatin1Char('_') + CurrentLanguage());
    return QFileInfo::exists(localized) ? localized : english;
}

void UseNumbersOf(const QString& requested) {
    const QLocale language(requested);
    // Only the languages are compared, so a request for "de" under an Austrian locale keeps the
    // Austrian number format.
    if (!requested.isEmpty() && language.language() != QLocale::system().language())
        QLocale::setDefault(language);
}
