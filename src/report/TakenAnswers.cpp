#include "TakenAnswers.h"

#include <algorithm>

CTakenAnswers::CTakenAnswers(const SMergedResults& merged, const SReportFilter& filter)
    : m_merged(merged), m_file(filter.file), m_end(merged.answers.size()) {
    for (const SSitting& sitting : merged.sittings)
        m_taken.push_back(filter.Accepts(merged.students.at(sitting.student),
                                         merged.sessions.at(sitting.session).start.date()));
    if (m_file < 0)
        return;
    // A file's answers follow each other as it was read, but for the few another file's copy
    // replaced: visiting from its first to its last is one pass over the file, not the year.
    m_begin = m_end;
    qsizetype last = -1;
    for (qsizetype i = 0; i < merged.answers.size(); ++i) {
        if (merged.answers.at(i).file == m_file) {
            m_begin = std::min(m_begin, i);
            last = i;
        }
    }
    m_end = last + 1;
}
