#include "TsFile.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What a translation must keep of its source: the placeholders, the tab before a menu key, the
// line feeds between prompt and tooltip or between paragraphs, and a mnemonic.
struct SKept {
    const char* what;
    QRegularExpression pattern;
};

const SKept kKept[] = {
    {"placeholders", QRegularExpression(QStringLiteral("%\\d"))},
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

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    TsMessages m_extracted;

private slots:
    // lupdate reads the sources as the update target does, into a new file.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        const QString extracted = m_dir.filePath(QStringLiteral("extracted.ts"));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList options =
            QString::fromUtf8(QUELLIX_LUPDATE_OPTIONS).split(QLatin1Char('|'));
        lupdate.start(QStringLiteral(QUELLIX_LUPDATE),
                      options + QStringList{QStringLiteral(QUELLIX_SOURCE_DIR),
                                            QStringLiteral("-ts"), extracted});
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
        QVERIFY(ReadTsFile(extracted, m_extracted));
        QVERIFY(!m_extracted.isEmpty());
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
            QVERIFY2(message.type.isEmpty(), qPrintable(message.type + QStringLiteral(": ") + source));
            QVERIFY2(!message.translation.isEmpty(), qPrintable(QStringLiteral("empty: ") + source));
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
            for (const SKept& kept : kKept)
                QVERIFY2(
                    Matches(kept.pattern, source) == Matches(kept.pattern, it.value().translation),
                    qPrintable(QString::fromLatin1(kept.what) + QStringLiteral(": ") + it.value().translation));
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
