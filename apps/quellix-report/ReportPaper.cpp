/*
 * Picks a page size, either by a paper's name or from the locale. Names are matched against one
 * small table, which also supplies the list of names. For the default, the first locale variable
 * with a value decides: its territory is looked up among those that use Letter, and anything else,
 * a locale without a territory included, gets A4.
 */
#include "ReportPaper.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, QPageSize::PageSizeId>, 2> kPapers{{
    {"a4", QPageSize::A4},
    {"letter", QPageSize::Letter},
}};

// Where the C library's locales print on Letter; the rest of the world uses A4.
constexpr std::array kLetterTerritories{
    QLocale::UnitedStates, QLocale::Canada,           QLocale::Mexico,      QLocale::Chile,
    QLocale::Colombia,     QLocale::CostaRica,        QLocale::ElSalvador,  QLocale::Guatemala,
    QLocale::Nicaragua,    QLocale::Panama,           QLocale::Philippines, QLocale::PuertoRico,
    QLocale::Venezuela,    QLocale::DominicanRepublic};

QPageSize::PageSizeId PaperOf(const QLocale& locale) {
    return std::find(kLetterTerritories.begin(), kLetterTerritories.end(), locale.territory()) !=
                   kLetterTerritories.end()
               ? QPageSize::Letter
               : QPageSize::A4;
}

} // namespace

// The match is exact and minds case: "a4" is found, "A4" is not.
std::optional<QPageSize::PageSizeId> PaperNamed(const QString& name) {
    for (const auto& [paperName, id] : kPapers) {
        if (name == QLatin1String(paperName))
            return id;
    }
    return std::nullopt;
}

QStringList PaperNames() {
    QStringList names;
    for (const auto& paper : kPapers)
        names << QString::fromLatin1(paper.first);
    return names;
}

QPageSize::PageSizeId DefaultPaper(const QProcessEnvironment& environment) {
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        // "de_CH.UTF-8@euro": the country is before the dot; "C" names none, so A4.
        const QString name = environment.value(QString::fromLatin1(variable)).section(u'.', 0, 0);
        // A variable that is set but empty counts as unset, so the next one is asked.
        if (!name.isEmpty())
            return PaperOf(QLocale(name.section(u'@', 0, 0)));
    }
    return PaperOf(QLocale::system());
}
