/*
 * Tells whether a text holds characters that leave no visible trace, and spells those out as code
 * points. One predicate serves both functions, so the check and the rewriting agree on what is
 * hidden. Both go through UCS-4, so a character stored as a surrogate pair is judged whole.
 */
#include "VisibleText.h"

#include <QList>

#include <algorithm>
#include <iterator>

namespace {

constexpr QChar::Category kHiddenCategories[] = {QChar::Other_Control, QChar::Other_Format,
                                                 QChar::Separator_Line, QChar::Separator_Paragraph};

// Line breaks and tabs are seen as the space they make; a quoted cell may hold them.
constexpr char32_t kSeenControls[] = {U'\t', U'\n', U'\r'};

bool Hidden(char32_t c) {
    // These three are Other_Control themselves, so they must be let through before the category is
    // looked up.
    if (std::find(std::begin(kSeenControls), std::end(kSeenControls), c) != std::end(kSeenControls))
        return false;
    const QChar::Category category = QChar::category(c);
    return std::find(std::begin(kHiddenCategories), std::end(kHiddenCategories), category) !=
           std::end(kHiddenCategories);
}

} // namespace

bool HoldsHiddenCharacters(QStringView text) {
    const QList<uint> characters = text.toUcs4();
    return std::any_of(characters.cbegin(), characters.cend(), Hidden);
}

QString VisibleText(QStringView text) {
    if (!HoldsHiddenCharacters(text))
        return text.toString();
    QString visible;
    for (const uint c : text.toUcs4()) {
        // U+7 is padded to ⟨U+0007⟩; U+E0001 keeps all five digits.
        if (Hidden(c))
            visible += QStringLiteral("⟨U+%1⟩").arg(
                QString::number(c, 16).toUpper().rightJustified(4, u'0'));
        else
            visible += QStringView(QChar::fromUcs4(c));
    }
    return visible;
}
