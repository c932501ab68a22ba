// The built-in table seen through the catalogue that the drill asks: every trial as the table
// gives it, and built into the same scene.

#include "SceneFingerprint.h"

#include "trials/QuestionKinds.h"
#include "trials/TableCatalogue.h"
#include "trials/TrialTable.h"

#include <QRegularExpression>
#include <QtTest>

class TestTableCatalogue : public QObject {
    Q_OBJECT

private slots:
    void holdsTheWholeTable() { QCOMPARE(BuiltInTrials().Count(), kTrialCount); }

    void trialAsTheTableGivesIt_data() {
        QTest::addColumn<int>("trial");
        for (int i = 0; i < kTrialCount; ++i)
            QTest::newRow(qPrintable(QString::fromUtf16(Trial(i).trialName))) << i;
    }
    void trialAsTheTableGivesIt() {
        QFETCH(int, trial);
        const STrial& row = Trial(trial);
        const ITrialCatalogue& catalogue = BuiltInTrials();
        QCOMPARE(catalogue.TrialName(trial), QString::fromUtf16(row.trialName));
        QCOMPARE(catalogue.Label(trial), QString::fromUtf16(row.label));
        QCOMPARE(catalogue.Kind(trial), row.kind);
        QCOMPARE(catalogue.CorrectAnswer(trial), row.correctAnswer);
        QCOMPARE(catalogue.MoleculeName(trial), QString::fromUtf16(row.model->name));
        QCOMPARE(catalogue.Find(catalogue.TrialName(trial)), trial);
        // A deck's trials are named with the kind's word as these are.
        const QRegularExpression word(
            QStringLiteral(" %1( [A-Z])?$").arg(QuestionKind(row.kind).trialWord));
        QVERIFY2(word.match(catalogue.TrialName(trial)).hasMatch(), qPrintable(word.pattern()));
    }

    // The catalogue's scene is the table's, over whatever the scene held before.
    void sceneAsTheTableBuildsIt_data() { trialAsTheTableGivesIt_data(); }
    void sceneAsTheTableBuildsIt() {
        QFETCH(int, trial);
        CMolecule expected;
        ResetSceneDefaults(expected);
        BuildTrialScene(trial, expected);

        CMolecule scene;
        ResetSceneDefaults(scene);
        BuildTrialScene((trial + 1) % kTrialCount, scene);
        BuiltInTrials().BuildScene(trial, scene);

        QCOMPARE(SceneFingerprint(scene), SceneFingerprint(expected));
        QCOMPARE(scene.m_strName, expected.m_strName);
        QCOMPARE(scene.m_strTrialName, expected.m_strTrialName);
        QCOMPARE(scene.m_nCorrectAnswer, expected.m_nCorrectAnswer);
    }

    void unknownNameIsNotFound() {
        QCOMPARE(BuiltInTrials().Find(QStringLiteral("Water")), -1);
        QCOMPARE(BuiltInTrials().Find(QString()), -1);
    }
};

QTEST_APPLESS_MAIN(TestTableCatalogue)
#include "tst_tablecatalogue.moc"
