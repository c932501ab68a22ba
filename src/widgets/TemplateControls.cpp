/*
 * Builds dialogs from template coordinates. SetUpTemplateDialog comes first: it sets the dialog's
 * font and returns the units measured from it, which the create functions use to turn template
 * boxes into pixels. The parent passed in owns each control, and ControlName ties a control to its
 * id.
 */
#include "TemplateControls.h"

#include "DialogUnits.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

CDialogUnits SetUpTemplateDialog(QDialog* dialog, const QString& caption, int width, int height) {
    const QFont font = DialogFont();
    const CDialogUnits units(font);
    dialog->setFont(font);
    dialog->setWindowTitle(caption);
    // CustomizeWindowHint turns off the default title bar hints, so just the ones named here
    // apply.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(units.X(width), units.Y(height));
    return units;
}

QLabel* CreateStatic(QWidget* parent, const CDialogUnits& units, const QRect& dlu,
                     const QString& text, Qt::Alignment alignment, int id, bool wraps) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(wraps);
    label->setAlignment(alignment | Qt::AlignTop);
    QRect r = units.Rect(dlu.x(), dlu.y(), dlu.width(), dlu.height());
    // The label already has its parent's font here, so sizeHint measures the text as it will show.
    // Only the right edge moves; a centred or right-aligned text would shift with it and so keeps
    // its box.
    if (!wraps && alignment == Qt::AlignLeft)
        r.setWidth(std::max(r.width(), label->sizeHint().width()));
    label->setGeometry(r);
    if (id != 0)
        label->setObjectName(ControlName(id));
    return label;
}

QPushButton* CreatePushButton(QWidget* parent, const CDialogUnits& units, const QRect& dlu,
                              const QString& text, int id, bool isDefault) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(units.Rect(dlu.x(), dlu.y(), dlu.width(), dlu.height()));
    button->setObjectName(ControlName(id));
    // Enter presses this button while it has the focus, even when another one is the default.
    button->setAutoDefault(true);
    button->setDefault(isDefault);
    return button;
}

QFrame* CreateHorizontalLine(QWidget* parent, const CDialogUnits& units, const QRect& dlu) {
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    const QRect r = units.Rect(dlu.x(), dlu.y(), dlu.width(), dlu.height());
    line->setGeometry(r.x(), r.y(), r.width(), 2); // an etched line is two pixels
    return line;
}

QString ControlName(int id) {
    return QString::number(id);
}
