#include "deck/RdkitModel.h"

#include <GraphMol/DistGeomHelpers/Embedder.h>
#include <GraphMol/FileParsers/FileParsers.h>
#include <GraphMol/ForceFieldHelpers/MMFF/MMFF.h>
#include <GraphMol/ForceFieldHelpers/UFF/AtomTyper.h>
#include <GraphMol/ForceFieldHelpers/UFF/UFF.h>
#include <GraphMol/GraphMol.h>
#include <GraphMol/MolOps.h>
#include <GraphMol/PeriodicTable.h>
#include <GraphMol/SanitException.h>
#include <GraphMol/SmilesParse/SmilesParse.h>
#include <RDGeneral/RDLog.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

namespace {

// Fixed, so that a deck gives the same models and answers on every run and machine.
constexpr int kEmbedSeed = 38;
constexpr int kOptimiseSteps = 10000;
constexpr int kLastSecondPeriodElement = 10; // neon: no octet beyond it

const std::array<std::pair<RDKit::Atom::HybridizationType, const char*>, 7> kHybridizations{{
    {RDKit::Atom::S, "s"},
    {RDKit::Atom::SP, "sp"},
    {RDKit::Atom::SP2, "sp2"},
    {RDKit::Atom::SP3, "sp3"},
    {RDKit::Atom::SP3D, "sp3d"},
    {RDKit::Atom::SP3D2, "sp3d2"},
    {RDKit::Atom::UNSPECIFIED, "unspecified"},
}};

QString HybridizationName(RDKit::Atom::HybridizationType type) {
    for (const auto& [rdkit, name] : kHybridizations) {
        if (rdkit == type)
            return QLatin1String(name);
    }
    return QStringLiteral("other");
}

QString Text(const std::string& text) {
    return QString::fromStdString(text).trimmed();
}

// RDKit writes its complaints to its logs; while one of these lives they go here, not to stderr.
class CLogCapture {
public:
    CLogCapture() : m_error(rdErrorLog), m_warning(rdWarningLog) {
        rdErrorLog = std::make_shared<boost::logging::rdLogger>(&m_text);
        rdWarningLog = std::make_shared<boost::logging::rdLogger>(&m_text);
    }
    ~CLogCapture() {
        rdErrorLog = m_error;
        rdWarningLog = m_warning;
    }
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;

    // The lines logged so far, without their time stamps.
    QString Lines() const {
        static const QRegularExpression stamp(QStringLiteral("^\\[[0-9:]+\\] "));
        QStringList lines;
        for (QString line : QString::fromStdString(m_text.str()).split(QLatin1Char('\n'))) {
            line = line.remove(stamp).trimmed();
            if (!line.isEmpty())
                lines << line;
        }
        return lines.join(QStringLiteral("; "));
    }

private:
    std::ostringstream m_text;
    RDLogger m_error;
    RDLogger m_warning;
};

struct SParsed {
    std::unique_ptr<RDKit::RWMol> mol;
    QString error;
};

SParsed Parse(const SDeckRow& row, const CLogCapture& log) {
    SParsed parsed;
    try {
        if (row.moleculeFile.isEmpty()) {
            RDKit::SmilesParserParams params;
            params.sanitize = false;
            params.removeHs = false;
            params.parseName = false;
            parsed.mol.reset(RDKit::SmilesToMol(row.structure.toStdString(), params));
            if (!parsed.mol)
                parsed.error = QStringLiteral("RDKit cannot parse the SMILES '%1': %2")
                                   .arg(row.structure, log.Lines());
        } else if (!QFileInfo(row.moleculeFile).isFile()) {
            parsed.error = QStringLiteral("there is no MOL or SDF file '%1' (looked for %2)")
                               .arg(row.structure, row.moleculeFile);
        } else {
            parsed.mol.reset(
                RDKit::MolFileToMol(row.moleculeFile.toStdString(), false, false, true));
            if (!parsed.mol)
                parsed.error = QStringLiteral("RDKit finds no molecule in '%1'").arg(row.structure);
        }
    } catch (const std::exception& e) {
        parsed.error =
            QStringLiteral("RDKit cannot read '%1': %2").arg(row.structure, Text(e.what()));
    }
    return parsed;
}

int ElectronDomains(const RDKit::Atom& atom) {
    const int outer = RDKit::PeriodicTable::getTable()->getNouterElecs(atom.getAtomicNum());
    const int unshared = outer - atom.getFormalCharge() - static_cast<int>(atom.getTotalValence());
    return static_cast<int>(atom.getDegree() + atom.getTotalNumHs()) + (unshared + 1) / 2;
}

// Sanitises mol and returns the complaint, or empty. An atom past the second period may go
// beyond its octet, which RDKit's valence check refuses: such a molecule is sanitised without
// that check, and its atoms beyond an octet are noted in hypervalent.
QString Sanitise(RDKit::RWMol& mol, RDKit::UINT_VECT& hypervalent) {
    try {
        RDKit::MolOps::sanitizeMol(mol);
    } catch (const RDKit::AtomValenceException& e) {
        RDKit::Atom* atom = mol.getAtomWithIdx(e.getAtomIdx());
        if (atom->getAtomicNum() <= kLastSecondPeriodElement)
            return QStringLiteral("RDKit cannot sanitise it: %1").arg(Text(e.what()));
        try {
            // Its bonds are all it has: no implicit hydrogens fill its valence.
            atom->setNoImplicit(true);
            mol.updatePropertyCache(false);
            unsigned int failed = 0;
            RDKit::MolOps::sanitizeMol(
                mol, failed, RDKit::MolOps::SANITIZE_ALL ^ RDKit::MolOps::SANITIZE_PROPERTIES);
        } catch (const std::exception& again) {
            return QStringLiteral("RDKit cannot sanitise it: %1").arg(Text(again.what()));
        }
    } catch (const std::exception& e) {
        return QStringLiteral("RDKit cannot sanitise it: %1").arg(Text(e.what()));
    }
    for (const RDKit::Atom* atom : mol.atoms()) {
        if (ElectronDomains(*atom) > 4)
            hypervalent.push_back(atom->getIdx());
    }
    return {};
}

// The index of each of the row's atoms in mol, or the complaint about the first one missing.
QString FindAtoms(const SDeckRow& row, const RDKit::ROMol& mol, QList<unsigned int>& indices) {
    for (const int id : row.atoms) {
        std::optional<unsigned int> found;
        if (row.AtomIds() == EAtomIds::kMolFilePositions) {
            if (id >= 1 && static_cast<unsigned int>(id) <= mol.getNumAtoms())
                found = static_cast<unsigned int>(id - 1);
            else
                return QStringLiteral("'%1' has no atom %2 (it has %3 atoms)")
                    .arg(row.structure)
                    .arg(id)
                    .arg(mol.getNumAtoms());
        } else {
            for (const RDKit::Atom* atom : mol.atoms()) {
                if (atom->getAtomMapNum() != id)
                    continue;
                if (found)
                    return QStringLiteral("two atoms carry the atom map %1").arg(id);
                found = atom->getIdx();
            }
            if (!found)
                return QStringLiteral("no atom carries the atom map %1 (written like [C:%1])")
                    .arg(id);
        }
        indices << *found;
    }
    if (indices.size() == 3) {
        for (const int end : {0, 2}) {
            if (!mol.getBondBetweenAtoms(indices.at(end), indices.at(1)))
                return QStringLiteral("atom %1 is not bonded to atom %2")
                    .arg(row.atoms.at(end))
                    .arg(row.atoms.at(1));
        }
    }
    return {};
}

// MMFF where it has parameters for every atom, else UFF; empty when neither has.
QString Optimise(RDKit::RWMol& mol) {
    if (RDKit::MMFF::MMFFMolProperties(mol).isValid()) {
        RDKit::MMFF::MMFFOptimizeMolecule(mol, kOptimiseSteps);
        return QStringLiteral("MMFF");
    }
    if (RDKit::UFF::getAtomTypes(mol).second) {
        RDKit::UFF::UFFOptimizeMolecule(mol, kOptimiseSteps);
        return QStringLiteral("UFF");
    }
    return {};
}

// Adds mol's hydrogens (none on atoms beyond an octet, whose valence RDKit cannot fill), embeds
// and optimises it; the reason it has no 3D model, or empty.
QString Embed(RDKit::RWMol& mol, const RDKit::UINT_VECT& hypervalent, QString& forceField) {
    try {
        RDKit::UINT_VECT withHydrogens;
        for (const RDKit::Atom* atom : mol.atoms()) {
            if (std::find(hypervalent.cbegin(), hypervalent.cend(), atom->getIdx()) ==
                hypervalent.cend())
                withHydrogens.push_back(atom->getIdx());
        }
        RDKit::MolOps::addHs(mol, false, false, &withHydrogens);
        RDKit::DGeomHelpers::EmbedParameters params = RDKit::DGeomHelpers::ETKDGv3;
        params.randomSeed = kEmbedSeed;
        if (RDKit::DGeomHelpers::EmbedMolecule(mol, params) < 0)
            return QStringLiteral("RDKit finds no 3D embedding for it");
        forceField = Optimise(mol);
    } catch (const std::exception& e) {
        return QStringLiteral("RDKit cannot model it in 3D: %1").arg(Text(e.what()));
    }
    return {};
}

double Degrees(double radians) {
    return radians * 180.0 / M_PI;
}

double AngleAt(const RDKit::Conformer& conformer, unsigned int end1, unsigned int vertex,
               unsigned int end2) {
    const RDGeom::Point3D& at = conformer.getAtomPos(vertex);
    return Degrees((conformer.getAtomPos(end1) - at).angleTo(conformer.getAtomPos(end2) - at));
}

SAtomFacts AtomFacts(const RDKit::ROMol& mol, unsigned int index) {
    const RDKit::Atom* atom = mol.getAtomWithIdx(index);
    SAtomFacts facts;
    facts.element = Text(atom->getSymbol());
    facts.degree = static_cast<int>(atom->getTotalDegree());
    facts.hybridization = HybridizationName(atom->getHybridization());
    if (mol.getNumConformers() == 0)
        return facts;
    QList<unsigned int> neighbours;
    for (const RDKit::Atom* neighbour : mol.atomNeighbors(atom))
        neighbours << neighbour->getIdx();
    const RDKit::Conformer& conformer = mol.getConformer();
    for (int i = 0; i < neighbours.size(); ++i) {
        for (int j = i + 1; j < neighbours.size(); ++j)
            facts.angles << AngleAt(conformer, neighbours.at(i), index, neighbours.at(j));
    }
    return facts;
}

// A bond's order as the scene draws it; dative and other kinds as single bonds.
int BondOrder(const RDKit::Bond& bond) {
    switch (bond.getBondType()) {
    case RDKit::Bond::DOUBLE:
        return 2;
    case RDKit::Bond::TRIPLE:
        return 3;
    default:
        return 1;
    }
}

// The optimised atoms and bonds of mol, which has a conformer.
SMoleculeGeometry Geometry(const RDKit::ROMol& mol, const QList<unsigned int>& indices) {
    RDKit::RWMol kekule(mol);
    // Should it fail, aromatic bonds stay aromatic and are drawn as single ones.
    RDKit::MolOps::KekulizeIfPossible(kekule, true);
    SMoleculeGeometry geometry;
    const RDKit::Conformer& conformer = kekule.getConformer();
    for (const RDKit::Atom* atom : kekule.atoms()) {
        const RDGeom::Point3D& p = conformer.getAtomPos(atom->getIdx());
        geometry.atoms << SModelAtom{atom->getAtomicNum(), p.x, p.y, p.z};
    }
    for (const RDKit::Bond* bond : kekule.bonds())
        geometry.bonds << SModelBond{static_cast<int>(bond->getBeginAtomIdx()),
                                     static_cast<int>(bond->getEndAtomIdx()), BondOrder(*bond)};
    for (const unsigned int index : indices)
        geometry.asked << static_cast<int>(index);
    return geometry;
}

} // namespace

SMoleculeFacts ModelMolecule(const SDeckRow& row) {
    CLogCapture log;
    SMoleculeFacts facts;
    SParsed parsed = Parse(row, log);
    if (!parsed.error.isEmpty()) {
        facts.error = parsed.error;
        return facts;
    }
    RDKit::RWMol& mol = *parsed.mol;
    RDKit::UINT_VECT hypervalent;
    facts.error = Sanitise(mol, hypervalent);
    QList<unsigned int> indices;
    if (facts.error.isEmpty())
        facts.error = FindAtoms(row, mol, indices);
    if (!facts.error.isEmpty())
        return facts;
    for (const unsigned int index : hypervalent) {
        const RDKit::Atom* atom = mol.getAtomWithIdx(index);
        facts.hypervalent << QStringLiteral("%1 with %2 electron domains")
                                 .arg(Text(atom->getSymbol()))
                                 .arg(ElectronDomains(*atom));
    }

    // Without a 3D model a molecule that keeps to the octet is a bad row; one beyond it is
    // known to defeat RDKit, and its row still shows what RDKit makes of it.
    const QString noModel = Embed(mol, hypervalent, facts.forceField);
    if (!noModel.isEmpty() && hypervalent.empty()) {
        facts.error = noModel;
        return facts;
    }
    facts.noModel = noModel;
    for (const unsigned int index : indices)
        facts.atoms << AtomFacts(mol, index);
    if (!noModel.isEmpty())
        return facts;
    if (indices.size() == 3)
        facts.angle = AngleAt(mol.getConformer(), indices.at(0), indices.at(1), indices.at(2));
    facts.geometry = Geometry(mol, indices);
    return facts;
}
