#include "AccessibleRoles.h"

#include "dialogs/InstructionsPicture.h"
#include "view/MoleculeView.h"
#include "view/MoleculeViewAccessible.h"
#include "widgets/FeedbackBar.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace {

struct SRoleRule {
    const char* className;
    QAccessible::Role role;
    bool (*applies)(const QWidget*); // null: every widget of the class
};

bool IsLine(const QWidget* widget) {
    const auto* frame = static_cast<const QFrame*>(widget);
    return frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine;
}

const SRoleRule kRoleRules[] = {
    {CFeedbackBar::staticMetaObject.className(), QAccessible::Graphic, nullptr},
    {CInstructionsPicture::staticMetaObject.className(), QAccessible::Graphic, nullptr},
    {"QSplitterHandle", QAccessible::Separator, nullptr},
    {"QSizeGrip", QAccessible::Grip, nullptr},
    // Qt reads a plain frame as a border, which AT-SPI tells as a window frame.
    {"QFrame", QAccessible::Separator, &IsLine},
};

QAccessibleInterface* RoleFactory(const QString& className, QObject* object) {
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The molecule view is a picture with the verdict inside.
    if (className == QLatin1String(CMoleculeView::staticMetaObject.className()))
        return new CMoleculeViewAccessible(static_cast<CMoleculeView*>(widget));
    for (const SRoleRule& rule : kRoleRules) {
        if (className == QLatin1String(rule.className) && (!rule.applies || rule.applies(widget)))
            return new QAccessibleWidget(widget, rule.role);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    QAccessible::installFactory(&RoleFactory);
}
