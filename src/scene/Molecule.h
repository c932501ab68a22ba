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
    CAtomList m_listHighlightAtoms;
    CLabelList m_listLabels;
    CRodList m_listRods;
    CRodList m_listHighlightRods;

private:
    template <typename Fn> void ForEachPosition(Fn fn);
};

// The radii and scale every trial is built with.
void ResetSceneDefaults(CMolecule& molecule);
