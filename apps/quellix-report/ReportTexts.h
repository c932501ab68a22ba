#pragma once

#include "report/ClassReport.h"

#include <QCoreApplication>
#include <QString>

// The report's words and numbers in the language installed now.
class CReportTexts {
    Q_DECLARE_TR_FUNCTIONS(CReportTexts)

public:
    static QString Title() { return tr("Class report"); }
    // The title, or the one student's name the report was asked for.
    static QString Title(const SReportOverview& overview);
    static QString OverviewTitle() { return tr("Overview"); }
    static QString StudentsTitle() { return tr("Students"); }
    static QString KindsTitle() { return tr("Question kinds and molecules"); }
    static QString HardestTitle() { return tr("The hardest trials"); }
    static QString LeftOutTitle() { return tr("Rows left out"); }
    static QString ProgressTitle() { return tr("Each student's accuracy over time:"); }
    static QString NeedingHelpTitle() { return tr("Who needs help"); }
    static QString ItemsTitle() { return tr("Every trial"); }
    static QString WhoChoseTitle() { return tr("Who chose a wrong answer"); }
    static QString ClassesTitle() { return tr("Classes"); }
    static QString LessonsTitle() { return tr("Lessons"); }
    static QString ClassTitle(const QString& name) { return tr("Class %1").arg(name); }

    // What puts a student on the list, with the thresholds.
    static QString NeedingHelpIntro(const SHelpOptions& options);
    static QString NoOneNeedsHelp() { return tr("No student needs help by these measures."); }
    // "Below 60 %", "Fell 25 points", or both.
    static QString HelpReasons(const SStudentHelp& help, const SHelpOptions& options);
    static QString Weakest(const SNamedAccuracy& kind); // "Hybridization (40 %)"
    // What the item analysis's columns mean and when a trial is flagged.
    static QString ItemsIntro();
    static QString ItemFlags(EItemFlags flags);             // "hard, needs a look"; empty for none
    static QString Discrimination(const SItemReport& item); // "0.42"; "–" for none
    static QString ItemAnswer(const SItemAnswer& answer); // "90°: 12 (40 %)", "109°: 3 (10 %) ✓"
    // Who chose a wrong answer: at most limit names, then how many more.
    static QString WhoChose(const SItemAnswer& answer, qsizetype limit);
    static QString LastLesson(const SStudentReport& student); // its date; "–" for none

    // "Bond angle" for "angle"; an unknown name as it is.
    static QString KindTitle(const QString& kind);
    static QString Molecule(const QString& englishName);
    static QString Student(const QString& name);          // "(no name)" for an empty one
    static QString TrialTitle(const STrialReport& trial); // "Water - Angle" as the picker shows it
    static QString TrialTitle(const SItemReport& item);
    static QString TrialTitle(const QString& trialName, int trial, const QString& kind);
    static QString Question(const QString& kind);
    static QString Percent(int percent);
    static QString Seconds(double seconds);
    static QString Change(double points); // "+50 points", "−30 points" with a minus sign
    // A student's accuracy in a kind, and the change from the first block to the last; "–" where
    // there is none.
    static QString KindPercent(const SStudentReport& student, const QString& kind);
    static QString KindPercent(const QList<SNamedAccuracy>& kinds, const QString& kind);
    // The change from a student's first lessons to their last; "–" where they had too few.
    static QString LessonsChange(const SStudentHelp& help);
    static QString BlockChange(const SStudentReport& student);
    static QString Date(const QDate& date);
    static QString DateRange(const SReportOverview& overview);
    static QString Days(const QDate& first, const QDate& last); // one day, or "first to last"
    // "62 % chose 90°", "38 % chose 109° (right)"
    static QString Share(const SAnswerShare& share);
    static QString LeftOut(const SLeftOutLine& line);
    // A progress bar's label ("12", "W12", "Mar") and what the chart's bars stand for, with the
    // days from first to last.
    static QString ProgressLabel(EProgressUnit unit, const SProgressBar& bar);
    static QString ProgressCaption(EProgressUnit unit, const QDate& first, const QDate& last);
};
