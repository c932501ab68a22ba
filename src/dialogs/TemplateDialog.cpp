#include "TemplateDialog.h"

#include "res/ResourceIds.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

void CTemplateDialog::setVisible(bool visible) {
    if (visible && !m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
        FitScreen();
    }
    QDialog::setVisible(visible);
}

void CTemplateDialog::reject() {
    done(IDCANCEL);
}

// With large desktop fonts on a small screen a template can outgrow the screen. Its controls
// then move, as they are, into a scroll area that fills the largest dialog the screen holds.
void CTemplateDialog::FitScreen() {
    const QSize full = size();
    // The window manager's frame is not known before the first show; a title bar is a fair guess.
    const QRect available = screen()->availableGeometry().adjusted(
        0, 0, 0, -style()->pixelMetric(QStyle::PM_TitleBarHeight));
    if (full.width() <= available.width() && full.height() <= available.height())
        return;
    auto* content = new QWidget;
    content->setFixedSize(full);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const bool shown = !child->isHidden();
        child->setParent(content);
        child->setVisible(shown);
    }
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int width = std::min(full.width() + bar, available.width());
    const int height =
        std::min(full.height() + (width < full.width() ? bar : 0), available.height());
    setFixedSize(width, height);
    area->setGeometry(rect());
}
