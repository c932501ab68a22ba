#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

// The faults a shown window's layout has, in the font and language it is shown in: a control
// outside the window, two of its own controls over each other, a single-line text wider than its
// control, a wrapped text taller than its box, a button narrower than its text and margins need.
// Empty when everything shows whole. Hidden controls do not count.
inline QStringList LayoutFaults(const QWidget* window) {
    const auto name = [](const QWidget* control) {
        if (const auto* label = qobject_cast<const QLabel*>(control))
            return label->text().left(30);
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            return button->text();
        return control->objectName();
    };
    // The text as a label shows it: a mnemonic's '&' is not drawn.
    const auto shown = [](const QLabel* label) {
        return label->buddy()
                   ? QString(label->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")))
                   : label->text();
    };
    // A window too large for its screen shows its controls in a scroll area: they lie within
    // the area's contents, which scroll (and the contents lie within themselves).
    const auto container = [window](const QWidget* control) {
        for (const QWidget* up = control; up != window; up = up->parentWidget()) {
            const auto* area = qobject_cast<const QScrollArea*>(
                up->parentWidget() ? up->parentWidget()->parentWidget() : nullptr);
            if (area && area->widget() == up)
                return up;
        }
        return window;
    };
    QStringList faults;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        if (!control->isVisibleTo(window))
            continue;
        const QWidget* within = container(control);
        const QRect inWindow(control->mapTo(within, QPoint(0, 0)), control->size());
        if (!within->rect().contains(inWindow))
            faults << name(control) + QStringLiteral(": outside the window");
        if (control->parentWidget() == within) {
            for (const QWidget* other : controls) {
                if (other != control && other->parentWidget() == within &&
                    other->isVisibleTo(window) && other->geometry().intersects(control->geometry()))
                    faults << name(control) + QStringLiteral(": over ") + name(other);
            }
        }
        const QRect box = control->contentsRect();
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (label->text().isEmpty())
                continue;
            const bool fits =
                label->wordWrap()
                    ? label->heightForWidth(box.width()) <= box.height()
                    : label->fontMetrics().horizontalAdvance(shown(label)) <= box.width();
            if (!fits)
                faults << name(control) + QStringLiteral(": text cut");
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
                faults << name(control) + QStringLiteral(": text cut");
        }
    }
    return faults;
}
