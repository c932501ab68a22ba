/*
 * Arranges students and classes for the report's writers without changing the report: an order of
 * students, the classes of each student, and the kinds answered in at least one class.
 */
#include "ReportLayout.h"

#include "trials/QuestionKinds.h"

#include <algorithm>

QList<const SStudentReport*> StudentsInOrder(const QList<SStudentReport>& students,
                                             EStudentOrder order) {
    QList<const SStudentReport*> list;
    list.reserve(students.size());
    // Pointers into the caller's list, valid only while that list lives and stays unchanged.
    for (const SStudentReport& student : students)
        list << &student;
    // Other orders keep the list as given. The stable sort leaves students of equal standing in
    // that order too.
    if (order == EStudentOrder::kByAccuracy)
        std::stable_sort(list.begin(), list.end(),
                         [](const auto* a, const auto* b) { return a->total.WorseThan(b->total); });
    return list;
}

QHash<QString, QStringList> StudentClasses(const QList<SClassGroup>& classes) {
    QHash<QString, QStringList> ofStudent;
    for (const SClassGroup& group : classes) {
        for (const SStudentReport& student : group.report.students)
            ofStudent[student.name] << group.name;
    }
    return ofStudent;
}

QStringList KindsAnswered(const QList<SClassGroup>& classes) {
    QStringList kinds;
    for (int kind = 0; kind < kQuestionKindCount; ++kind) {
        const QString& name = QuestionKind(kind).name;
        for (const SClassGroup& group : classes) {
            const auto& answered = group.report.kinds;
            if (std::any_of(answered.cbegin(), answered.cend(),
                            [&](const SNamedAccuracy& entry) { return entry.name == name; })) {
                kinds << name;
                // One class is enough; going on would list the kind twice.
                break;
            }
        }
    }
    return kinds;
}
