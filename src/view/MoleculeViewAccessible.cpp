/*
 * Presents the molecule view to a screen reader as a graphic whose first child is the verdict. The
 * child keeps no text of its own: it asks the view at each query, so its name, visibility and
 * focus follow the view's current verdict. The view's interface creates and registers the child
 * and removes it in its destructor, so the child's reference back stays valid.
 */
#include "MoleculeViewAccessible.h"

#include "MoleculeView.h"

// The verdict, e.g. "Wrong: you chose sp3; the right answer is sp2.": a line of text shown to a
// screen reader only while an answer is marked.
class CVerdictAccessible : public QAccessibleInterface {
public:
    explicit CVerdictAccessible(CMoleculeViewAccessible& view) : m_view(view) {}

    bool isValid() const override { return m_view.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view.window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &m_view; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_view.View().Verdict() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The verdict has no area of its own, so it reports the whole view's.
    QRect rect() const override { return m_view.rect(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const bool shown = !m_view.View().Verdict().isEmpty();
        state.invisible = !shown;
        state.readOnly = true;
        state.focusable = shown;
        state.focused = shown && m_view.View().hasFocus();
        return state;
    }

private:
    CMoleculeViewAccessible& m_view;
};

// The registration reads m_pVerdict, so that member must stay declared before m_verdictId.
CMoleculeViewAccessible::CMoleculeViewAccessible(CMoleculeView* view)
    : QAccessibleWidget(view, QAccessible::Graphic), m_pVerdict(new CVerdictAccessible(*this)),
      m_verdictId(QAccessible::registerAccessibleInterface(m_pVerdict)) {}

CMoleculeViewAccessible::~CMoleculeViewAccessible() {
    // Qt deletes the child and forgets its id together; a plain delete would leave the id naming a
    // freed object.
    QAccessible::deleteAccessibleInterface(m_verdictId);
}

const CMoleculeView& CMoleculeViewAccessible::View() const {
    return *static_cast<const CMoleculeView*>(widget());
}

int CMoleculeViewAccessible::childCount() const {
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface* CMoleculeViewAccessible::child(int index) const {
    if (index == kVerdictChild)
        return m_pVerdict;
    // The verdict takes index 0, so index 1 here is the base class's child 0.
    return QAccessibleWidget::child(index - 1);
}

int CMoleculeViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == m_pVerdict)
        return kVerdictChild;
    const int index = QAccessibleWidget::indexOfChild(child);
    // A -1 for "not found" passes unshifted; adding 1 would turn it into 0, the verdict's index.
    return index < 0 ? index : index + 1;
}

QAccessibleInterface* CMoleculeViewAccessible::focusChild() const {
    // The same condition as the verdict's focused state, so that both answers agree.
    if (!View().Verdict().isEmpty() && View().hasFocus())
        return m_pVerdict;
    return QAccessibleWidget::focusChild();
}
