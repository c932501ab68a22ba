/*
 * Checks the about dialog from its mail link to its translated texts. Each method ending in _data
 * supplies rows, and Qt Test runs the method of the same name once per row. The link test swaps
 * the dialog's URL opener for one that only records, so a click can be compared with the address
 * that MailtoUrl builds. The language test changes a setting shared by the whole program and puts
 * it back afterwards.
 */
#include "common/Language.h"
#include "dialogs/AboutDlg.h"
#include "widgets/LinkButton.h"
#include "widgets/TemplateControls.h"
#include "res/ResourceIds.h"

#include <QLabel>
#include <QScopeGuard>
#include <QtTest>

class TestAboutDlg : public QObject {
    Q_OBJECT

private slots:
    void mailtoUrl_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("plain") << QStringLiteral("quellix@example.org")
                               << QByteArray("mailto:quellix@example.org");
        QTest::newRow("blank") << QStringLiteral("chem lab@example.org")
                               << QByteArray("mailto:chem%20lab@example.org");
        // The characters ?, = and & must come out percent-encoded, so that everything after the
        // first address stays part of the recipient instead of becoming cc and body fields.
        QTest::newRow("smuggled header")
            << QStringLiteral("a@example.org?cc=b@example.org&body=x")
            << QByteArray("mailto:a@example.org%3Fcc%3Db@example.org%26body%3Dx");
        // A bare comma would separate two recipients and a bare # would start a fragment; as %2C
        // and %23 both stay inside the path.
        QTest::newRow("second recipient and fragment")
            << QStringLiteral("a@example.org,b@example.org#top")
            << QByteArray("mailto:a@example.org%2Cb@example.org%23top");
        // The letter ë is the two bytes C3 AB in UTF-8, hence %C3%AB.
        QTest::newRow("non-ASCII")
            << QStringLiteral("zoë@example.org") << QByteArray("mailto:zo%C3%AB@example.org");
    }
    void mailtoUrl() {
        QFETCH(QString, address);
        QFETCH(QByteArray, encoded);
        const QUrl url = MailtoUrl(address);
        QVERIFY(url.isValid());
        QCOMPARE(url.toEncoded(), encoded);
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        // Decoding the path must give back the address unchanged, so the encoding loses nothing.
        QCOMPARE(url.path(QUrl::FullyDecoded), address);
        QVERIFY(!url.hasQuery() && !url.hasFragment());
    }

    void theLink_data() {
        QTest::addColumn<QString>("address");
        // An empty address means that the dialog keeps the one it was constructed with, which the
        // test then reads back as the expected value.
        QTest::newRow("build setting") << QString();
        QTest::newRow("other address") << QStringLiteral("teacher@school.example");
    }
    void theLink() {
        QFETCH(QString, address);
        CAboutDlg dlg;
        if (!address.isEmpty())
            dlg.m_strContactEmail = address;
        else
            address = dlg.m_strContactEmail;
        QList<QUrl> opened;
        // The comma expression appends the URL and then yields true, so the dialog is told that
        // opening worked while no mail program starts.
        dlg.m_fnOpenUrl = [&](const QUrl& url) { return opened.append(url), true; };
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("About Quellix"));

        auto* link = dlg.findChild<CLinkButton*>(ControlName(IDC_ABOUT_LINK));
        QCOMPARE(link->text(), address);
        QVERIFY(link->toolTip().contains(dlg.m_strContactName));
        // The button must have exactly its preferred size, and the next check makes sure that this
        // is wide enough for the whole address.
        QCOMPARE(link->size(), link->sizeHint());
        QVERIFY(link->width() >= link->fontMetrics().horizontalAdvance(address));

        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{MailtoUrl(address)});
        // Following the link must leave the dialog open.
        QVERIFY(dlg.isVisible());

        const QList<QLabel*> labels = dlg.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [&](QLabel* l) { return l->text() == dlg.m_strContactName; }));
    }

    void closing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("enter") << int(Qt::Key_Return) << IDOK;
        QTest::newRow("escape") << int(Qt::Key_Escape) << IDCANCEL;
    }
    void closing() {
        QFETCH(int, key);
        QFETCH(int, result);
        CAboutDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTest::keyClick(&dlg, Qt::Key(key));
        QVERIFY(!dlg.isVisible());
        // The result tells the two ways of closing apart: Enter gives IDOK, Escape gives IDCANCEL.
        QCOMPARE(dlg.result(), result);
    }

    // The build's default contact is the team, named in the language shown; the copyright
    // line reads "as is".
    void texts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("warranty");
        QTest::newRow("en") << u"en"_qs << u"The Quellix team"_qs << u"Provided as is,"_qs;
        QTest::newRow("de") << u"de"_qs << u"Das Quellix-Team"_qs << u"wie besehen"_qs;
        QTest::newRow("es") << u"es"_qs << u"El equipo de Quellix"_qs << u"tal cual"_qs;
        QTest::newRow("fr") << u"fr"_qs << u"L’équipe de Quellix"_qs << u"tel quel"_qs;
    }
    void texts() {
        QFETCH(QString, language);
        QFETCH(QString, team);
        QFETCH(QString, warranty);
        // The name is compiled in, and the rows hold translations of the default one only.
        if (QStringLiteral(QUELLIX_CONTACT_NAME) != u"The Quellix team"_qs)
            QSKIP("this build names a contact of its own, shown as given");
        InstallLanguage(language);
        // A failed check returns from the method early, and the guard still restores English for
        // the tests that follow. It is declared before the dialog, so it runs after the dialog is
        // destroyed.
        const auto english = qScopeGuard([] { InstallLanguage(u"en"_qs); });
        CAboutDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QStringList texts;
        for (const QLabel* label : dlg.findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.contains(team), qPrintable(texts.join(u'|')));
        // Exactly one label may hold the phrase; on failure all the label texts are printed,
        // joined by bars.
        QVERIFY2(texts.filter(warranty).size() == 1, qPrintable(texts.join(u'|')));
        QVERIFY(dlg.findChild<CLinkButton*>(ControlName(IDC_ABOUT_LINK))->toolTip().contains(team));
    }

    void buildSettings() {
        const CAboutDlg dlg;
        QVERIFY(!dlg.m_strContactName.isEmpty());
        QVERIFY(dlg.m_strContactEmail.contains(QLatin1Char('@')));
    }
};

QTEST_MAIN(TestAboutDlg)
#include "tst_aboutdlg.moc"
