#include "SceneDescription.h"

#include "common/Translate.h"
#include "scene/Element.h"
#include "scene/Molecule.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialTable.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <limits>
#include <set>
#include <utility>

namespace {

// As a formula lists them: carbon first, hydrogen last.
constexpr std::array<int, CMolecule::kElementCount> kListOrder{kCarbon, kNitrogen, kOxygen,
                                                               kBromine, kHydrogen};

struct SAtomRef {
    int element = -1;
    const CAtom* atom = nullptr;
};

// The atom whose centre lies nearest to a point: the atom a rod's end or a sphere belongs to.
SAtomRef NearestAtom(const CMolecule& scene, const CPos& pos) {
    SAtomRef nearest;
    double best = std::numeric_limits<double>::max();
    for (int element : kListOrder) {
        for (const auto& atom : scene.ElementList(element)) {
            const double distance = (atom->m_pos - pos).Length();
            if (distance < best) {
                best = distance;
                nearest = {element, atom.get()};
            }
        }
    }
    return nearest;
}

QString Symbol(int element) {
    return QString::fromLatin1(ElementSymbol(element));
}

QString Marked(const CMolecule& scene) {
    if (!scene.m_listHighlightAtoms.empty()) {
        const SAtomRef atom = NearestAtom(scene, scene.m_listHighlightAtoms.front()->m_pos);
        return QCoreApplication::translate("CMoleculeView", "Marked: the atom %1.")
            .arg(Symbol(atom.element));
    }
    // A double or triple bond is drawn as several rods between the same two atoms.
    std::set<std::pair<const CAtom*, const CAtom*>> seen;
    QStringList bonds;
    for (const auto& rod : scene.m_listHighlightRods) {
        SAtomRef a = NearestAtom(scene, rod->m_posFrom);
        SAtomRef b = NearestAtom(scene, rod->m_posTo);
        if (b.element != kHydrogen && (a.element == kHydrogen || b.element < a.element))
            std::swap(a, b);
        if (seen.insert(std::minmax(a.atom, b.atom)).second)
            bonds << Symbol(a.element) + QChar(0x2013) + Symbol(b.element);
    }
    if (bonds.size() != 2)
        return {};
    return QCoreApplication::translate("CMoleculeView", "Marked: the bonds %1 and %2.")
        .arg(bonds[0], bonds[1]);
}

} // namespace

QString SceneAccessibleName(int trial) {
    const STrial& row = Trial(trial);
    return QCoreApplication::translate("CMoleculeView", "%1: %2")
        .arg(Translate("Molecules", row.model->name),
             Translate("Questions", QuestionKind(row.kind).question));
}

QString SceneAccessibleDescription(const CMolecule& scene) {
    QStringList symbols;
    for (int element : kListOrder)
        for (std::size_t i = 0; i < scene.ElementList(element).size(); ++i)
            symbols << Symbol(element);
    const QString atoms = QCoreApplication::translate("CMoleculeView", "%1 atoms: %2.")
                              .arg(symbols.size())
                              .arg(symbols.join(u", "));
    const QString marked = Marked(scene);
    return marked.isEmpty() ? atoms : atoms + QLatin1Char(' ') + marked;
}

QString SceneVerdict(int trial, int correct, int chosen) {
    const auto& answers = QuestionKind(Trial(trial).kind).answers;
    const QString right = answers.at(static_cast<std::size_t>(correct));
    if (chosen == correct)
        return QCoreApplication::translate("CMoleculeView", "Right: %1.").arg(right);
    return QCoreApplication::translate("CMoleculeView",
                                       "Wrong: you chose %1; the right answer is %2.")
        .arg(answers.at(static_cast<std::size_t>(chosen)), right);
}
