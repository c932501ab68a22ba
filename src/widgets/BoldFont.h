#pragma once

#include <QFont>

class QWidget;

// The window's current font with weight 700, for title controls.
QFont CreateBoldFont(const QWidget* window);
