#pragma once

#include <QFont>
#include <QRect>

// Converts dialog-template units to pixels with the base units of the dialog font: an x unit is a
// quarter of the average letter width, a y unit an eighth of the character height.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& dialogFont);

    int X(int dlu) const;
    int Y(int dlu) const;
    QRect Rect(int x, int y, int w, int h) const;

    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }

private:
    int m_nBaseX;
    int m_nBaseY;
};

// The font that the dialog templates are laid out in: the platform's default GUI font.
QFont DialogFont();
