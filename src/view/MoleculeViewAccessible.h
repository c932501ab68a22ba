#pragma once

#include <QAccessibleWidget>

class CMoleculeView;
class CVerdictAccessible;

// The molecule view as a screen reader meets it: a picture named by the molecule and the
// question and described by its atoms, with one child, the verdict on the last answer, which
// holds the accessible focus while the answer is marked.
//
// A screen reader speaks what takes the focus. Qt 6.4 tells it of a new name or description
// with a reference to the object instead of the text, which Orca cannot speak, so every change
// the student must hear moves the accessible focus: to the verdict when an answer is marked, and
// back to the view when the next trial comes.
class CMoleculeViewAccessible : public QAccessibleWidget {
public:
    static constexpr int kVerdictChild = 0;

    explicit CMoleculeViewAccessible(CMoleculeView* view);
    ~CMoleculeViewAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    const CMoleculeView& View() const;

private:
    CVerdictAccessible* m_pVerdict = nullptr; // owned by Qt's cache, under m_verdictId
    QAccessible::Id m_verdictId = 0;
};
