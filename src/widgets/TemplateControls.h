#pragma once

#include <QRect>
#include <QString>

class CDialogUnits;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// Builds the controls of a dialog template: positions and sizes in dialog units, each control
// named after its id so that it can be found again.

// Gives the dialog its template font, caption and fixed client size; returns the units to place
// its controls with.
CDialogUnits SetUpTemplateDialog(QDialog* dialog, const QString& caption, int width, int height);

// A single-line left-aligned text is widened to show whole in the dialog font; a wrapping one
// keeps its box.
QLabel* CreateStatic(QWidget* parent, const CDialogUnits& units, const QRect& dlu,
                     const QString& text, Qt::Alignment alignment = Qt::AlignLeft, int id = 0,
                     bool wraps = false);

QPushButton* CreatePushButton(QWidget* parent, const CDialogUnits& units, const QRect& dlu,
                              const QString& text, int id, bool isDefault = false);

QFrame* CreateHorizontalLine(QWidget* parent, const CDialogUnits& units, const QRect& dlu);

// The object name of control id, e.g. "4163".
QString ControlName(int id);
