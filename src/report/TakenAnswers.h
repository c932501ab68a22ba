#pragma once

#include "ReportFilter.h"
#include "ReportStatistics.h"
#include "ResultsMerge.h"

#include <cstddef>
#include <vector>

// The accuracy of each of count groups. each(visit) calls visit(group, answer) for every answer
// the report takes; it runs twice, to count and then to gather the times of a group side by side.
template <typename Each> std::vector<SAccuracy> Summaries(std::size_t count, const Each& each) {
    std::vector<SAccuracy> summaries(count);
    each([&](std::size_t group, const SMergedAnswer& answer) {
        ++summaries[group].answers;
        summaries[group].correct += answer.correct;
    });
    std::vector<std::size_t> ends(count);
    std::size_t total = 0;
    for (std::size_t group = 0; group < count; ++group) {
        ends[group] = total;
        total += static_cast<std::size_t>(summaries[group].answers);
    }
    std::vector<double> seconds(total);
    each([&](std::size_t group, const SMergedAnswer& answer) {
        seconds[ends[group]++] = answer.seconds;
    });
    for (std::size_t group = 0; group < count; ++group) {
        const std::size_t begin = group == 0 ? 0 : ends[group - 1];
        summaries[group].medianSeconds =
            MedianIn(seconds.data() + begin, seconds.data() + ends[group]);
    }
    return summaries;
}

// Reads the merged answers the filter takes, group by group.
class CTakenAnswers {
public:
    CTakenAnswers(const SMergedResults& merged, const SReportFilter& filter);

    template <typename Visit> void ForEach(const Visit& visit) const {
        for (qsizetype i = m_begin; i < m_end; ++i) {
            const SMergedAnswer& answer = m_merged.answers.at(i);
            if (m_taken[static_cast<std::size_t>(answer.sitting)] &&
                (m_file < 0 || answer.file == m_file))
                visit(answer);
        }
    }

    // Summaries grouped by group(answer).
    template <typename Group>
    std::vector<SAccuracy> By(std::size_t count, const Group& group) const {
        return Summaries(count, [&](const auto& visit) {
            ForEach([&](const SMergedAnswer& answer) {
                visit(static_cast<std::size_t>(group(answer)), answer);
            });
        });
    }

private:
    const SMergedResults& m_merged;
    std::vector<char> m_taken; // by sitting
    int m_file = -1;
    qsizetype m_begin = 0; // the answers that may be taken
    qsizetype m_end = 0;
};
