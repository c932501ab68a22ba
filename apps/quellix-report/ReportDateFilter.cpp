#include "ReportDateFilter.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Any day. Far below the data, not just below it: a date typed over another passes through dates
// that the edit would refuse as out of its range.
const QDate kNoDate(2000, 1, 1);

} // namespace

CReportDateFilter::CReportDateFilter(EEnd end, QWidget* parent) : QDateEdit(parent), m_end(end) {
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setMinimumDate(kNoDate);
    setSpecialValueText(QCoreApplication::translate("CReportWindow", "any day"));
    setCalendarPopup(true);
    setKeyboardTracking(false);
    setDate(kNoDate);
    calendarWidget()->installEventFilter(this);
}

QDate CReportDateFilter::Filter() const {
    return date() == minimumDate() ? QDate() : date();
}

void CReportDateFilter::SetFilter(const QDate& date) {
    if (date.isValid() && date <= minimumDate())
        setMinimumDate(date.addDays(-1));
    setDate(date.isValid() ? date : minimumDate());
}

void CReportDateFilter::SetDataDates(const QDate& first, const QDate& last) {
    m_first = first;
    m_last = last;
}

QDate CReportDateFilter::OpensAt() const {
    return m_end == kFirstDate ? m_first : m_last;
}

bool CReportDateFilter::eventFilter(QObject* watched, QEvent* event) {
    // The popup shows the edit's date, which at any day is the day before the data.
    if (event->type() == QEvent::Show && !Filter().isValid() && m_first.isValid())
        calendarWidget()->setCurrentPage(OpensAt().year(), OpensAt().month());
    return QDateEdit::eventFilter(watched, event);
}

void CReportDateFilter::keyPressEvent(QKeyEvent* event) {
    // "any day" is no date to type into: a digit typed over it types over a date's year.
    if (!Filter().isValid() && m_first.isValid() && !event->text().isEmpty() &&
        event->text().front().isDigit()) {
        setDate(OpensAt());
        setSelectedSection(YearSection);
    }
    // A section typed full moves on to the next by itself: the separator typed after it is that
    // same step, not one more.
    const QLineEdit* line = lineEdit();
    if (event->text() == QStringLiteral("-") && line->hasSelectedText() &&
        line->selectionStart() > 0 && line->text().at(line->selectionStart() - 1) == u'-')
        return;
    QDateEdit::keyPressEvent(event);
}
