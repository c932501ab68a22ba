/*
 * Keeps one table row per question kind and finds kinds by index or by name, so the row order has
 * to match EQuestionKind.
 */
#include "QuestionKinds.h"

#include "common/Translate.h"

const SQuestionKind& QuestionKind(int kind) {
    static const std::array<SQuestionKind, kQuestionKindCount> kKinds{{
        {QStringLiteral("angle"),
         QStringLiteral("Angle"),
         QStringLiteral(
             QX_TRANSLATE_NOOP("Questions", "How large is the angle between the bonds?")),
         {QStringLiteral("90°"), QStringLiteral("109°"), QStringLiteral("120°"),
          QStringLiteral("180°")}},
        {QStringLiteral("bonded_atoms"),
         QStringLiteral("Atom"),
         QStringLiteral(QX_TRANSLATE_NOOP("Questions", "How many atoms are bonded to the atom?")),
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}},
        {QStringLiteral("hybridization"),
         QStringLiteral("Hybridization"),
         QStringLiteral(QX_TRANSLATE_NOOP("Questions", "What is the hybridization of the atom?")),
         {QStringLiteral("sp3"), QStringLiteral("sp2"), QStringLiteral("sp"), QStringLiteral("p")}},
    }};
    // The -1 that FindQuestionKind returns for an unknown name becomes a huge index here, so at()
    // throws std::out_of_range instead of reading outside the table.
    return kKinds.at(static_cast<std::size_t>(kind));
}

int FindQuestionKind(const QString& name) {
    for (int kind = 0; kind < kQuestionKindCount; ++kind) {
        // The comparison is case-sensitive: "angle" gives 0, "Angle" gives -1.
        if (QuestionKind(kind).name == name)
            return kind;
    }
    return -1;
}
