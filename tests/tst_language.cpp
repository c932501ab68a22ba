/*
 * Checks how a language is picked from a request and the system's list, how installing it changes
 * the program's and Qt's texts, and how a file is looked up for it. The first two run from tables:
 * each row of a _data slot is one run of the slot it is named after. The installed language is
 * state of the whole process, so each test installs what it needs first, and English is put back
 * at the end.
 */
#include "common/Language.h"
#include "common/Translate.h"

#include <QtTest>

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { InstallLanguage(QStringLiteral("en")); }

    void choice_data() {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("chosen");
        // A null string stands for no request, which leaves the choice to the system's list.
        const QString none;
        QTest::newRow("German system") << none << QStringList{u"de-DE"_qs, u"de"_qs} << u"de"_qs;
        QTest::newRow("Austrian system") << none << QStringList{u"de-AT"_qs, u"de"_qs} << u"de"_qs;
        QTest::newRow("Canadian French") << none << QStringList{u"fr-CA"_qs, u"fr"_qs} << u"fr"_qs;
        QTest::newRow("English first")
            << none << QStringList{u"en-GB"_qs, u"en"_qs, u"es"_qs} << u"en"_qs;
        // The list is walked in order: pt-BR and pt are passed over and es is taken, before
        // English as the fallback comes into play.
        QTest::newRow("first one Quellix has")
            << none << QStringList{u"pt-BR"_qs, u"pt"_qs, u"es"_qs} << u"es"_qs;
        QTest::newRow("unsupported") << none << QStringList{u"pt-BR"_qs, u"pt"_qs} << u"en"_qs;
        QTest::newRow("C locale") << none << QStringList{u"C"_qs} << u"en"_qs;
        QTest::newRow("nothing") << none << QStringList{} << u"en"_qs;
        QTest::newRow("request wins") << u"fr"_qs << QStringList{u"de-DE"_qs, u"de"_qs} << u"fr"_qs;
        QTest::newRow("English requested")
            << u"en"_qs << QStringList{u"de-DE"_qs, u"de"_qs} << u"en"_qs;
        // A request that is not supported does not hand over to the system's list: xx with a
        // German system gives en, not de.
        QTest::newRow("unknown request")
            << u"xx"_qs << QStringList{u"de-DE"_qs, u"de"_qs} << u"en"_qs;
    }
    void choice() {
        QFETCH(QString, requested);
        QFETCH(QStringList, system);
        QFETCH(QString, chosen);
        QCOMPARE(ChooseLanguage(requested, system), chosen);
    }

    void installed_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("water");
        QTest::addColumn<QString>("yes");
        QTest::newRow("en") << u"en"_qs << u"Water"_qs << u"&Yes"_qs;
        QTest::newRow("de") << u"de"_qs << u"Wasser"_qs << u"&Ja"_qs;
        QTest::newRow("es") << u"es"_qs << u"Agua"_qs << u"&Sí"_qs;
        QTest::newRow("fr") << u"fr"_qs << u"Eau"_qs << u"&Oui"_qs;
    }
    // The program's texts and Qt's own come in the language installed, and a new language
    // replaces the one before.
    void installed() {
        QFETCH(QString, code);
        QFETCH(QString, water);
        QFETCH(QString, yes);
        // French goes in first so that the en, de and es rows have a language to replace; a French
        // text left behind would fail them.
        InstallLanguage(QStringLiteral("fr"));
        InstallLanguage(code);
        QCOMPARE(CurrentLanguage(), code);
        QCOMPARE(Translate("Molecules", u"Water"), water);
        // This text belongs to Qt's own context, so it is translated only if Qt's catalogue was
        // installed along with the program's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    }

    // Help page and pictures: the file of the language when there is one, else the English one.
    void localizedFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QLatin1Char('/');
        // There is no page_fr.html, which makes French the case that falls back. Empty files will
        // do, since only the returned paths are compared.
        for (const char* name : {"page.html", "page_de.html"}) {
            QFile file(folder + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        InstallLanguage(QStringLiteral("de"));
        QCOMPARE(LocalizedFile(folder, QStringLiteral("page.html")), folder + "page_de.html");
        InstallLanguage(QStringLiteral("fr"));
        QCOMPARE(LocalizedFile(folder, QStringLiteral("page.html")), folder + "page.html");
        InstallLanguage(QStringLiteral("en"));
        QCOMPARE(LocalizedFile(folder, QStringLiteral("page.html")), folder + "page.html");
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
