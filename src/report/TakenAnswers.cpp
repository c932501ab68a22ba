#include "TakenAnswers.h"

CTakenAnswers::CTakenAnswers(const SMergedResults& merged, const SReportFilter& filter)
    : m_merged(merged) {
    for (const SSitting& sitting : merged.sittings)
        m_taken.push_back(filter.Accepts(merged.students.at(sitting.student),
                                         merged.sessions.at(sitting.session).start.date()));
}
