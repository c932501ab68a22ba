#pragma once

#include <QDate>
#include <QDateEdit>

// A date the report is filtered by, or "any day", which is the lowest date the edit takes. At any
// day, its calendar opens at the data's first date or its last, whichever the filter is for.
// A typed date counts when it is finished (Enter, or the focus leaving), not at each key; typed
// over "any day", it starts from the data's date the filter is for.
class CReportDateFilter : public QDateEdit {
    Q_OBJECT

public:
    enum EEnd { kFirstDate, kLastDate };

    CReportDateFilter(EEnd end, QWidget* parent);

    QDate Filter() const; // null for any day
    void SetFilter(const QDate& date);
    // The first and last dates the data holds; null when it holds none.
    void SetDataDates(const QDate& first, const QDate& last);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QDate OpensAt() const;

    EEnd m_end;
    QDate m_first;
    QDate m_last;
};
