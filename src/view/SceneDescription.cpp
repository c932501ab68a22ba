/*
 * Turns a scene and its trial into the sentences a screen reader speaks. For the description, the
 * scene's atoms are first flattened into one ranked list, which supplies the spoken symbols and
 * also ties highlight spheres and rods back to atoms by position alone. The name and the verdict
 * take their texts from the trial catalogue and the question kinds instead. The list holds bare
 * pointers into the scene, so it must not outlive it.
 */
#include "SceneDescription.h"

#include "common/Translate.h"
#include "scene/Element.h"
#include "scene/ElementTable.h"
#include "scene/Molecule.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialCatalogue.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace {

// As a formula lists them: carbon first, hydrogen last; the elements beyond the five go before
// hydrogen, by atomic number.
constexpr std::array<int, CMolecule::kElementCount> kListOrder{kCarbon, kNitrogen, kOxygen,
                                                               kBromine, kHydrogen};
// Above any atomic number added to the list's size, so hydrogen sorts last even after the other
// elements.
constexpr int kHydrogenRank = std::numeric_limits<int>::max();

struct SAtomRef {
    QString symbol;
    int rank = 0; // where the description lists it
    const CAtom* atom = nullptr;
};

QString Symbol(int element) {
    return QString::fromLatin1(ElementSymbol(element));
}

// An atomic number without a style still counts as an atom and is spoken as a question mark.
QString OtherSymbol(int atomicNumber) {
    const SElementStyle* style = FindElementStyle(atomicNumber);
    return style ? QString::fromLatin1(style->symbol) : QStringLiteral("?");
}

// Every atom of the scene, in the order the description lists them.
std::vector<SAtomRef> ListedAtoms(const CMolecule& scene) {
    std::vector<SAtomRef> atoms;
    for (std::size_t i = 0; i < kListOrder.size(); ++i) {
        const int element = kListOrder[i];
        const int rank = element == kHydrogen ? kHydrogenRank : static_cast<int>(i);
        for (const auto& atom : scene.ElementList(element))
            atoms.push_back({Symbol(element), rank, atom.get()});
    }
    // Ranks here start past the list's own: atomic number 16 gets 5 + 16 = 21, after bromine's 3
    // and before hydrogen.
    const int otherRanks = static_cast<int>(kListOrder.size());
    for (const auto& atom : scene.m_listOtherAtoms)
        atoms.push_back(
            {OtherSymbol(atom->m_nAtomicNumber), otherRanks + atom->m_nAtomicNumber, atom.get()});
    // The other elements were appended after hydrogen, so a sort is needed; a stable one keeps
    // atoms of equal rank in the scene's order.
    std::stable_sort(atoms.begin(), atoms.end(),
                     [](const SAtomRef& a, const SAtomRef& b) { return a.rank < b.rank; });
    return atoms;
}

// The atom whose centre lies nearest to a point: the atom a rod's end or a sphere belongs to.
SAtomRef NearestAtom(const std::vector<SAtomRef>& atoms, const CPos& pos) {
    // An empty list gives back a null atom and an empty symbol. On equal distances the atom listed
    // first wins.
    SAtomRef nearest;
    double best = std::numeric_limits<double>::max();
    for (const SAtomRef& ref : atoms) {
        const double distance = (ref.atom->m_pos - pos).Length();
        if (distance < best) {
            best = distance;
            nearest = ref;
        }
    }
    return nearest;
}

// A highlighted atom takes precedence over rods, and only the first is named. Rods give a sentence
// only if they come down to exactly two different bonds; otherwise the result is empty.
QString Marked(const CMolecule& scene, const std::vector<SAtomRef>& atoms) {
    if (!scene.m_listHighlightAtoms.empty()) {
        const SAtomRef atom = NearestAtom(atoms, scene.m_listHighlightAtoms.front()->m_pos);
        return QCoreApplication::translate("CMoleculeView", "Marked: the atom %1.")
            .arg(atom.symbol);
    }
    // A double or triple bond is drawn as several rods between the same two atoms.
    std::set<std::pair<const CAtom*, const CAtom*>> seen;
    QStringList bonds;
    for (const auto& rod : scene.m_listHighlightRods) {
        SAtomRef a = NearestAtom(atoms, rod->m_posFrom);
        SAtomRef b = NearestAtom(atoms, rod->m_posTo);
        // The lower rank is spoken first, so a rod drawn from hydrogen to oxygen still reads O–H.
        if (b.rank < a.rank)
            std::swap(a, b);
        // The key is the ordered pair of atom addresses, not symbols: parallel rods count once
        // whichever way they run, while water's two O–H bonds stay apart.
        if (seen.insert(std::minmax(a.atom, b.atom)).second)
            bonds << a.symbol + QChar(0x2013) + b.symbol;
    }
    if (bonds.size() != 2)
        return {};
    return QCoreApplication::translate("CMoleculeView", "Marked: the bonds %1 and %2.")
        .arg(bonds[0], bonds[1]);
}

} // namespace

QString SceneAccessibleName(const ITrialCatalogue& trials, int trial) {
    return QCoreApplication::translate("CMoleculeView", "%1: %2")
        .arg(Translate("Molecules", trials.MoleculeName(trial)),
             Translate("Questions", QuestionKind(trials.Kind(trial)).question));
}

QString SceneAccessibleDescription(const CMolecule& scene) {
    const std::vector<SAtomRef> listed = ListedAtoms(scene);
    QStringList symbols;
    for (const SAtomRef& atom : listed)
        symbols << atom.symbol;
    const QString atoms = QCoreApplication::translate("CMoleculeView", "%1 atoms: %2.")
                              .arg(symbols.size())
                              .arg(symbols.join(u", "));
    const QString marked = Marked(scene, listed);
    return marked.isEmpty() ? atoms : atoms + QLatin1Char(' ') + marked;
}

QString SceneVerdict(const ITrialCatalogue& trials, int trial, int correct, int chosen) {
    const auto& answers = QuestionKind(trials.Kind(trial)).answers;
    const QString right = answers.at(static_cast<std::size_t>(correct));
    if (chosen == correct)
        return QCoreApplication::translate("CMoleculeView", "Right: %1.").arg(right);
    // One arg call fills both places, so a percent sign inside an answer cannot be taken for a
    // place marker.
    return QCoreApplication::translate("CMoleculeView",
                                       "Wrong: you chose %1; the right answer is %2.")
        .arg(answers.at(static_cast<std::size_t>(chosen)), right);
}
