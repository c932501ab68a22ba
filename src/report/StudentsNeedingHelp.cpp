/*
 * Picks out the students with a low share right or a marked fall between their first and last
 * lessons. Thresholds are tested on whole products; the Percent and Fall methods give
 * floating-point figures and take no part in the choice.
 */
#include "StudentsNeedingHelp.h"

#include "ClassReport.h"

#include <algorithm>

namespace {

SLessonSpan Span(QList<SStudentLesson>::const_iterator first,
                 QList<SStudentLesson>::const_iterator last) {
    SLessonSpan span;
    for (auto lesson = first; lesson != last; ++lesson) {
        ++span.lessons;
        span.answers += lesson->answers;
        span.correct += lesson->correct;
    }
    return span;
}

// Whole products, so that a share right exactly at a threshold is no float's guess.
bool Below(long long correct, long long answers, int percent) {
    // 3 right of 5 at 60 percent gives 300 < 300, so exactly on the threshold is not below. No
    // answers gives 0 < 0, also false.
    return 100 * correct < percent * answers;
}

bool FellBy(const SLessonSpan& first, const SLessonSpan& last, int points) {
    // Without this, spans left empty would give 0 >= 0 and count as a fall.
    if (first.lessons == 0)
        return false;
    const long long fall =
        100LL * (1LL * first.correct * last.answers - 1LL * last.correct * first.answers);
    // Both sides are multiplied by the two answer counts. From 8 of 10 to 6 of 10, with 20 points:
    // 100 * (80 - 60) = 2000 >= 20 * 100, a fall.
    return fall >= 1LL * points * first.answers * last.answers;
}

} // namespace

SNamedAccuracy WeakestKind(const QList<SNamedAccuracy>& kinds) {
    const auto weakest =
        std::min_element(kinds.cbegin(), kinds.cend(), [](const auto& a, const auto& b) {
            return a.accuracy.WorseThan(b.accuracy);
        });
    return weakest == kinds.cend() ? SNamedAccuracy{} : *weakest;
}

double SLessonSpan::Percent() const {
    return answers == 0 ? 0.0 : correct * 100.0 / answers;
}

double SStudentHelp::Fall() const {
    // Negative when the student improved.
    return firstLessons.lessons == 0 ? 0.0 : firstLessons.Percent() - lastLessons.Percent();
}

QList<SStudentHelp> StudentsNeedingHelp(const QList<SStudentReport>& students,
                                        const SHelpOptions& options) {
    QList<SStudentHelp> list;
    for (const SStudentReport& student : students) {
        SStudentHelp help{student.name, student.total, {}, {}, {}, WeakestKind(student.kinds)};
        // Eight lessons give 2, so the first two meet the last two and the middle four are
        // ignored; five give 1, too few to compare.
        const qsizetype third = student.lessons.size() / 3;
        if (third >= kHelpFallLessonsEachSide) {
            help.firstLessons = Span(student.lessons.cbegin(), student.lessons.cbegin() + third);
            help.lastLessons = Span(student.lessons.cend() - third, student.lessons.cend());
        }
        help.reasons.setFlag(kHelpLowAccuracy, Below(student.total.correct, student.total.answers,
                                                     options.belowPercent));
        help.reasons.setFlag(kHelpFalling,
                             FellBy(help.firstLessons, help.lastLessons, options.fallPoints));
        // A student with both reasons is listed once, with both flags set.
        if (help.reasons)
            list << help;
    }
    return list;
}
