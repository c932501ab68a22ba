#include "LanguageTexts.h"
#include "TsFile.h"

#include "app/CommandTable.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

// What a translation must keep of its source: the placeholders, the tab before a menu key, the
// line feeds between prompt and tooltip or between paragraphs, and a mnemonic.
struct SKept {
    const char* what;
    QRegularExpression pattern;
};

const SKept kKept[] = {
    {"placeholders", QRegularExpression(QStringLiteral("%[0-9n]"))},
    {"tabs", QRegularExpression(QStringLiteral("\\t"))},
    {"line feeds", QRegularExpression(QStringLiteral("\\n"))},
    {"mnemonics", QRegularExpression(QStringLiteral("&(?=\\S)"))},
};

QStringList Matches(const QRegularExpression& pattern, const QString& text) {
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

QString Source(const QString& key) {
    return key.section(QChar(4), 1);
}

QString Context(const QString& key) {
    return key.section(QChar(4), 0, 0);
}

// The keys that no menu names, as that language's keyboards label them: Insert, Delete and
// Shift. Ctrl and the others come from the menus' translated texts.
const std::map<QString, QStringList> kKeysWithoutMenu{
    {QStringLiteral("de"),
     {QStringLiteral("Einfg"), QStringLiteral("Entf"), QStringLiteral("Umschalt"),
      QStringLiteral("Leertaste")}},
    {QStringLiteral("es"),
     {QStringLiteral("Insert"), QStringLiteral("Supr"), QStringLiteral("Mayús"),
      QStringLiteral("Espacio")}},
    {QStringLiteral("fr"),
     {QStringLiteral("Inser"), QStringLiteral("Suppr"), QStringLiteral("Maj"),
      QStringLiteral("Espace")}},
};
// Keys labelled alike everywhere.
const QStringList kKeysOfEveryLanguage{
    QStringLiteral("1"),   QStringLiteral("2"),   QStringLiteral("3"),  QStringLiteral("4"),
    QStringLiteral("←"),   QStringLiteral("→"),   QStringLiteral("↑"),  QStringLiteral("↓"),
    QStringLiteral("F12"), QStringLiteral("Tab"), QStringLiteral("Alt")};

const QString kNoBreakSpaces = QStringLiteral("\\x{00a0}\\x{202f}");

// A .ts file's translations by context and source.
struct SLanguage {
    QString code;
    TsMessages messages;

    QString Tr(const char* context, const char16_t* source) const {
        return messages.value(TsKey(QLatin1String(context), QString::fromUtf16(source)))
            .translation;
    }
    // A menu or command text as the menu shows it: no mnemonic, no key.
    QString MenuText(const char16_t* source) const {
        return Tr("Commands", source).section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    QString HelpPage() const {
        return ReadUtf8(QStringLiteral(QUELLIX_SOURCE_DIR "/res/quellix_%1.html").arg(code));
    }
    // Every text of the language a reader meets: the program's, the help page, the menu entry
    // and the metadata.
    QStringList AllTexts() const {
        QStringList texts;
        for (const STsMessage& message : messages)
            texts << message.translation;
        texts << HelpPageText(HelpPage());
        for (const QString& desktop : QString::fromUtf8(QUELLIX_DESKTOP_FILES).split(u'|'))
            texts << DesktopTexts(ReadUtf8(desktop), code);
        texts << MetainfoTexts(ReadUtf8(QStringLiteral(QUELLIX_PACKAGING_DIR
                                                       "/org.brackwater.Quellix.metainfo.xml.in")),
                               code);
        return texts;
    }
};

QString Around(const QString& text, qsizetype at) {
    return text.mid(std::max<qsizetype>(0, at - 30), 60);
}

// A mnemonic's letter, lower case; empty for a text without one.
QString Mnemonic(const QString& text) {
    static const QRegularExpression mnemonic(QStringLiteral("&([^&\\s])"));
    return mnemonic.match(text).captured(1).toLower();
}

// The letters that occur more than once among the texts' mnemonics.
QStringList Repeated(const QStringList& texts) {
    QStringList seen;
    QStringList repeated;
    for (const QString& text : texts) {
        const QString letter = Mnemonic(text);
        if (letter.isEmpty())
            continue;
        if (seen.contains(letter))
            repeated << letter + QStringLiteral(" in ") + text;
        seen << letter;
    }
    return repeated;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    TsMessages m_extracted;

    std::map<QString, SLanguage> m_languages;

    const SLanguage& Language() {
        QFETCH(QString, language);
        return m_languages[language];
    }

private slots:
    // lupdate reads the sources as the update target does, into a new file.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        const QString extracted = m_dir.filePath(QStringLiteral("extracted.ts"));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList options =
            QString::fromUtf8(QUELLIX_LUPDATE_OPTIONS).split(QLatin1Char('|'));
        const QStringList sources = QString::fromUtf8(QUELLIX_TRANSLATED_SOURCES).split(u'|');
        lupdate.start(QStringLiteral(QUELLIX_LUPDATE),
                      options + sources + QStringList{QStringLiteral("-ts"), extracted});
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
        QVERIFY(ReadTsFile(extracted, m_extracted));
        QVERIFY(!m_extracted.isEmpty());
        for (const QString& path : QString::fromUtf8(QUELLIX_TS_FILES).split(QLatin1Char('|'))) {
            SLanguage language{QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1), {}};
            QVERIFY(ReadTsFile(path, language.messages));
            m_languages[language.code] = language;
        }
    }

    void languages_data() {
        QTest::addColumn<QString>("language");
        for (const auto& [code, language] : m_languages)
            QTest::newRow(qPrintable(code)) << code;
    }

    // "View ▸ Zoom in" on the help page is the menu and the item as the program names them.
    void helpPageMenuPathsAreTheMenus_data() { languages_data(); }
    void helpPageMenuPathsAreTheMenus() {
        const SLanguage& language = Language();
        QStringList paths;
        for (const SMenu& menu : Menus()) {
            for (int id : menu.items) {
                if (id != kSeparator)
                    paths << language.MenuText(menu.title) + QStringLiteral(" ▸ ") +
                                 language.MenuText(Command(id).text);
            }
        }
        const QString text = HelpPageText(language.HelpPage());
        QVERIFY(!text.isEmpty());
        const QString arrow = QStringLiteral(" ▸ ");
        for (qsizetype at = text.indexOf(arrow); at >= 0; at = text.indexOf(arrow, at + 1)) {
            const bool known = std::any_of(paths.cbegin(), paths.cend(), [&](const QString& path) {
                const qsizetype start = at - path.indexOf(arrow);
                return start >= 0 && text.mid(start, path.size()) == path;
            });
            QVERIFY2(known, qPrintable(Around(text, at)));
        }
    }

    // Each <kbd> key is named as the translated menus show it, or as that language's keyboards
    // label the keys no menu has.
    void helpPageKeysAreTheProgramsKeys_data() { languages_data(); }
    void helpPageKeysAreTheProgramsKeys() {
        const SLanguage& language = Language();
        QVERIFY2(kKeysWithoutMenu.count(language.code), "no key names for this language");
        QStringList known = kKeysWithoutMenu.at(language.code) + kKeysOfEveryLanguage;
        static const QRegularExpression plus(QStringLiteral("\\+(?=.)"));
        for (const SCommand& command : Commands()) {
            if (command.text)
                known << language.Tr("Commands", command.text)
                             .section(QLatin1Char('\t'), 1)
                             .split(plus, Qt::SkipEmptyParts);
        }
        const QStringList keys = HelpPageKeys(language.HelpPage());
        QVERIFY(!keys.isEmpty());
        for (const QString& key : keys)
            QVERIFY2(known.contains(key), qPrintable(key));
    }

    // French sets a no-break space before : ; ? ! and » and after «.
    void frenchSpacing() {
        QVERIFY(m_languages.count(QStringLiteral("fr")));
        const QRegularExpression before(QStringLiteral("[^%1][:;?!»]").arg(kNoBreakSpaces));
        const QRegularExpression after(QStringLiteral("«[^%1]").arg(kNoBreakSpaces));
        for (const QString& text : m_languages[QStringLiteral("fr")].AllTexts()) {
            for (const QRegularExpression& rule : {before, after}) {
                const QRegularExpressionMatch match = rule.match(text);
                QVERIFY2(!match.hasMatch(), qPrintable(Around(text, match.capturedStart())));
            }
        }
    }

    // "100 %" with a no-break space, so that the sign never starts a line alone.
    void percentJoinedToItsNumber_data() { languages_data(); }
    void percentJoinedToItsNumber() {
        static const QRegularExpression loose(QStringLiteral("\\d ?%(?!\\d)"));
        for (const QString& text : Language().AllTexts()) {
            const QRegularExpressionMatch match = loose.match(text);
            QVERIFY2(!match.hasMatch(), qPrintable(Around(text, match.capturedStart())));
        }
    }

    // The menu titles among themselves, the items of each menu, and the controls of each
    // dialog have different shortcut letters.
    void shortcutLettersUnique_data() { languages_data(); }
    void shortcutLettersUnique() {
        const SLanguage& language = Language();
        QList<QStringList> groups;
        QStringList titles;
        for (const SMenu& menu : Menus()) {
            titles << language.Tr("Commands", menu.title);
            QStringList items;
            for (int id : menu.items) {
                if (id != kSeparator)
                    items << language.Tr("Commands", Command(id).text);
            }
            groups << items;
        }
        groups << titles;
        // Every other context is one dialog or window.
        std::map<QString, QStringList> dialogs;
        for (auto it = language.messages.cbegin(); it != language.messages.cend(); ++it) {
            if (Context(it.key()) != QStringLiteral("Commands"))
                dialogs[Context(it.key())] << it.value().translation;
        }
        for (const auto& [context, texts] : dialogs)
            groups << texts;
        for (const QStringList& group : groups)
            QCOMPARE(Repeated(group), QStringList());
    }

    void shippedTranslationIsComplete_data() {
        QTest::addColumn<QString>("path");
        for (const QString& path : QString::fromUtf8(QUELLIX_TS_FILES).split(QLatin1Char('|')))
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
    // Every message of the sources is there, finished and not empty; none is left over.
    void shippedTranslationIsComplete() {
        QFETCH(QString, path);
        TsMessages shipped;
        QVERIFY(ReadTsFile(path, shipped));
        for (auto it = m_extracted.cbegin(); it != m_extracted.cend(); ++it) {
            const QString source = Source(it.key());
            QVERIFY2(shipped.contains(it.key()), qPrintable(QStringLiteral("missing: ") + source));
            const STsMessage& message = shipped[it.key()];
            QVERIFY2(message.type.isEmpty(),
                     qPrintable(message.type + QStringLiteral(": ") + source));
            QVERIFY2(!message.translation.isEmpty(),
                     qPrintable(QStringLiteral("empty: ") + source));
        }
        for (auto it = shipped.cbegin(); it != shipped.cend(); ++it)
            QVERIFY2(m_extracted.contains(it.key()),
                     qPrintable(QStringLiteral("no longer in the sources: ") + Source(it.key())));
    }

    void translationKeepsItsForm_data() { shippedTranslationIsComplete_data(); }
    void translationKeepsItsForm() {
        QFETCH(QString, path);
        TsMessages shipped;
        QVERIFY(ReadTsFile(path, shipped));
        for (auto it = shipped.cbegin(); it != shipped.cend(); ++it) {
            const QString source = Source(it.key());
            for (const QString& translation : it.value().Texts()) {
                for (const SKept& kept : kKept)
                    QVERIFY2(Matches(kept.pattern, source) == Matches(kept.pattern, translation),
                             qPrintable(QString::fromLatin1(kept.what) + QStringLiteral(": ") +
                                        translation));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
