/*
 * Measures the dialog font once, in the constructor, then scales template coordinates by the two
 * base units kept from it.
 */
#include "DialogUnits.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace {

// Rounds a·b/c half away from zero, as the template conversion does.
int MulDiv(int a, int b, int c) {
    // For 7 units at base 7 over 4: (49 + 2) / 4 = 12; 64 bits hold the product of any two ints.
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>((p >= 0 ? p + c / 2 : p - c / 2) / c);
}

} // namespace

CDialogUnits::CDialogUnits(const QFont& dialogFont) {
    const QFontMetrics metrics(dialogFont);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Halves the doubled average width, rounding up: 338 pixels / 26 = 13, (13 + 1) / 2 = 7.
    m_nBaseX = (letters / 26 + 1) / 2;
    m_nBaseY = metrics.height();
}

int CDialogUnits::X(int dlu) const {
    return MulDiv(dlu, m_nBaseX, 4);
}

int CDialogUnits::Y(int dlu) const {
    return MulDiv(dlu, m_nBaseY, 8);
}

QRect CDialogUnits::Rect(int x, int y, int w, int h) const {
    return QRect(X(x), Y(y), X(w), Y(h));
}

QFont DialogFont() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}
