// The reasons of the results file's messages come in the language chosen, not in the C library's
// (which follows the process locale); errors without a text of the program's own keep the C
// library's.

#include "common/Language.h"
#include "common/SystemErrorText.h"

#include <QScopeGuard>
#include <QtTest>

#include <cerrno>
#include <cstring>

// The two tests split the errors by where their text comes from: reasons() covers those with a
// text per language, the other one an error that reads the same in each language tried.
class TestSystemErrorText : public QObject {
    Q_OBJECT

private slots:
    // The expected reasons are written out instead of being taken from strerror(), so they do not
    // vary with the process locale.
    void reasons_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("en no such file") << u"en"_qs << ENOENT << u"No such file or directory"_qs;
        QTest::newRow("en folder") << u"en"_qs << EISDIR << u"Is a directory"_qs;
        QTest::newRow("de no such file")
            << u"de"_qs << ENOENT << u"Datei oder Ordner nicht gefunden"_qs;
        QTest::newRow("de permission") << u"de"_qs << EACCES << u"Zugriff verweigert"_qs;
        QTest::newRow("de no space")
            << u"de"_qs << ENOSPC << u"Kein Speicherplatz mehr auf dem Datenträger"_qs;
        QTest::newRow("de read-only") << u"de"_qs << EROFS << u"Schreibgeschütztes Dateisystem"_qs;
        QTest::newRow("de folder") << u"de"_qs << EISDIR << u"Ist ein Ordner"_qs;
        QTest::newRow("es permission") << u"es"_qs << EACCES << u"Permiso denegado"_qs;
        QTest::newRow("fr no space")
            << u"fr"_qs << ENOSPC << u"Plus d’espace libre sur le périphérique"_qs;
    }
    void reasons() {
        QFETCH(QString, language);
        QFETCH(int, error);
        QFETCH(QString, reason);
        InstallLanguage(language);
        // Runs even when the comparison below fails and returns, so the next row does not inherit
        // this language.
        const auto english = qScopeGuard([] { InstallLanguage(u"en"_qs); });
        QCOMPARE(SystemErrorText(error), reason);
    }

    // Both rows expect the same text for EIO: switching from English to German must not change it.
    void otherErrorsTakeTheCLibrarysText_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << u"en"_qs;
        QTest::newRow("de") << u"de"_qs;
    }
    void otherErrorsTakeTheCLibrarysText() {
        QFETCH(QString, language);
        InstallLanguage(language);
        const auto english = qScopeGuard([] { InstallLanguage(u"en"_qs); });
        // strerror() returns bytes in the locale's encoding, hence fromLocal8Bit. Asking it at run
        // time keeps the test valid under whatever locale it runs.
        QCOMPARE(SystemErrorText(EIO), QString::fromLocal8Bit(std::strerror(EIO)));
    }
};

// No widget is created, so a QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestSystemErrorText)
#include "tst_systemerrortext.moc"
