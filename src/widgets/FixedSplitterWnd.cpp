/*
 * Gives the splitter handles that ignore the mouse events a drag needs, and reports each resize
 * through Resized. QSplitter calls createHandle itself when it needs a bar.
 */
#include "FixedSplitterWnd.h"

#include <QMouseEvent>
#include <QSplitterHandle>

namespace {

// A bar that takes no mouse input and shows no sizing cursor.
class CFixedSplitterHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->ignore(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->ignore(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->ignore(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->ignore(); }
};

} // namespace

CFixedSplitterWnd::CFixedSplitterWnd(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
    // Lets a pane be given the size 0; one that cannot collapse would stop at its minimum.
    setChildrenCollapsible(true);
}

void CFixedSplitterWnd::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    // Emitted after the base class has laid out the panes, so a slot can set their sizes anew.
    emit Resized(width());
}

QSplitterHandle* CFixedSplitterWnd::createHandle() {
    auto* handle = new CFixedSplitterHandle(orientation(), this);
    handle->setCursor(Qt::ArrowCursor);
    return handle;
}
