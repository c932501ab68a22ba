/*
 * Copies the widget's font and changes its weight alone.
 */
#include "BoldFont.h"

#include <QWidget>

QFont CreateBoldFont(const QWidget* window) {
    QFont font = window->font();
    font.setWeight(QFont::Bold);
    return font;
}
