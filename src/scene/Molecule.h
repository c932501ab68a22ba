#pragma once

#include "Atom.h"
#include "Label.h"
#include "Rod.h"

#include <QString>

#include <memory>
#include <vector>

// Lists own their elements; traversal and drawing run from head to tail.
using CAtomList = std::vector<std::unique_ptr<CAtom>>;
using CLabelList = std::vector<std::unique_ptr<CLabel>>;
using CRodList = std::vector<std::unique_ptr<CRod>>;
using CElementAtomList = std::vector<std::unique_ptr<CElementAtom>>;

// The scene of the one trial on screen.
class CMolecule {
public:
    CMolecule() = default;
    CMolecule(const CMolecule&) = delete;
    CMolecule& operator=(const CMolecule&) = delete;

    // Deletes every atom, label and rod; radii, scale, names and answer stay.
    void Empty();
    // Centres the bounding box of the element atoms' centres on the origin.
    void Center();
    // Scales positions so that the farthest element atom centre lies at 0.5; stores the factor.
    void Normalize();
    // Calls fn with every atom of the five lists and of the other elements' list, in that order.
    template <typename Fn> void ForEachElementAtom(Fn fn) const;

    // The five element lists in the fixed order H, C, N, O, Br.
    static constexpr int kElementCount = 5;
    CAtomList& ElementList(int element);
    const CAtomList& ElementList(int element) const;
    double& ElementRadius(int element);
    double ElementRadius(int element) const;

    double m_dRadiusH = 0.0;
    double m_dRadiusC = 0.0;
    double m_dRadiusN = 0.0;
    double m_dRadiusO = 0.0;
    double m_dRadiusBr = 0.0;
    double m_dScale = 1.0;
    QString m_strName;
    QString m_strTrialName;
    int m_nCorrectAnswer = 0;
    CAtomList m_listH;
    CAtomList m_listC;
    CAtomList m_listN;
    CAtomList m_listO;
    CAtomList m_listBr;
    // Atoms of the elements beyond the five, each with its own radius and its element's colour
    // (scene/ElementTable.h). The built-in trials have none.
    CElementAtomList m_listOtherAtoms;
    CAtomList m_listHighlightAtoms;
    CLabelList m_listLabels;
    CRodList m_listRods;
    CRodList m_listHighlightRods;

private:
    template <typename Fn> void ForEachPosition(Fn fn);
};

template <typename Fn> void CMolecule::ForEachElementAtom(Fn fn) const {
    for (int e = 0; e < kElementCount; ++e)
        for (const auto& atom : ElementList(e))
            fn(*atom);
    for (const auto& atom : m_listOtherAtoms)
        fn(static_cast<const CAtom&>(*atom));
}

// The radii and scale every trial is built with.
void ResetSceneDefaults(CMolecule& molecule);
