/*
 * Builds a label, keeping at most the first kMaxTextLength characters.
 */
#include "Label.h"

CLabel::CLabel(const CPos& pos, const QString& text)
    : m_pos(pos), m_szText(text.left(kMaxTextLength)) {}
