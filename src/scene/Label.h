#pragma once

#include "Pos.h"

#include <QString>

// An element symbol drawn at a position. The view draws it with its glyph display lists.
class CLabel {
public:
    static constexpr int kMaxTextLength = 63;

    CLabel(const CPos& pos, const QString& text);

    CPos m_pos;
    QString m_szText; // at most kMaxTextLength characters
};
