/*
 * Works out a deck row's answer from its molecule's facts and decides whether the row can be
 * asked. WorkOutAnswer sends angle questions to WorkOutAngle and the others to WorkOutAtom, which
 * fill in the answer and note doubts where RDKit's label and the geometry disagree. It then adds
 * doubts about the molecule as a whole, and last the refusals. That order matters, because the
 * final refusal depends on the doubts and refusals gathered before it.
 */
#include "deck/DeckAnswers.h"

#include "deck/AnswerButtons.h"
#include "trials/QuestionKinds.h"

#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

struct SIdealAngle {
    const char* hybridization;
    double degrees;
};

// The angle a vertex of each hybridization has with nothing to distort it.
const std::array<SIdealAngle, 3> kIdealAngles{{{"sp", 180.0}, {"sp2", 120.0}, {"sp3", 109.5}}};

// Two bonds at least this straight make a linear atom; three whose angles add up to at least
// this much make a planar one. Below, a bent atom closer to 120° than to 109.5° reads as sp2.
constexpr double kLinearAngle = 170.0;
// Three ideal sp2 angles add up to 360° and three ideal sp3 angles to 328.5°, so the limit lies
// between them.
constexpr double kPlanarAngleSum = 350.0;
constexpr double kTrigonalBend = 115.0;

// The button angle nearest to degrees.
QString NearestAngle(double degrees) {
    QString nearest;
    double best = std::numeric_limits<double>::max();
    for (const QString& label : QuestionKind(kAngleQuestion).answers) {
        const double distance =
            std::abs(QString(label).remove(QStringLiteral("°")).toDouble() - degrees);
        // The strict comparison keeps the earlier button when two are equally near.
        if (distance < best) {
            best = distance;
            nearest = label;
        }
    }
    return nearest;
}

QString Degrees(double degrees) {
    return QStringLiteral("%1°").arg(degrees, 0, 'f', 1);
}

// The hybridization the optimised bonds show, with the measure it rests on; empty where they
// cannot tell (one bond or none, or more than four).
struct SGeometry {
    QString hybridization;
    // The reason as a clause, which LabelAgainstGeometry puts in brackets at the end of its doubt.
    QString measure;
};

// Two bonds at 104.5° read as sp3 and at 118° as sp2; three bonds at 120° each add up to 360° and
// read as sp2. Four bonds count as sp3 whatever their angles are.
SGeometry GeometryOf(const SAtomFacts& atom) {
    if (atom.angles.isEmpty())
        return {};
    switch (atom.degree) {
    case 2: {
        const double angle = atom.angles.first();
        const char* shape = angle >= kLinearAngle ? "sp" : angle >= kTrigonalBend ? "sp2" : "sp3";
        return {QLatin1String(shape), QStringLiteral("its bond angle is %1").arg(Degrees(angle))};
    }
    case 3: {
        const double sum = std::accumulate(atom.angles.cbegin(), atom.angles.cend(), 0.0);
        return {sum >= kPlanarAngleSum ? QStringLiteral("sp2") : QStringLiteral("sp3"),
                QStringLiteral("its bond angles add up to %1").arg(Degrees(sum))};
    }
    case 4:
        return {QStringLiteral("sp3"), QStringLiteral("it has four bonds")};
    default:
        return {};
    }
}

// A doubt when RDKit's label for atom and its optimised geometry disagree.
QString LabelAgainstGeometry(const SAtomFacts& atom) {
    // An empty hybridization means the geometry cannot decide, so it raises no doubt: an atom with
    // six bonds passes here whatever its label.
    const SGeometry geometry = GeometryOf(atom);
    if (geometry.hybridization.isEmpty() || geometry.hybridization == atom.hybridization)
        return {};
    return QStringLiteral("RDKit calls %1 %2, but its optimised geometry is %3 (%4)")
        .arg(atom.element, atom.hybridization, geometry.hybridization, geometry.measure);
}

// Null for a label outside the table, such as "sp3d2"; WorkOutAngle turns that into a doubt.
const SIdealAngle* IdealAngle(const QString& hybridization) {
    for (const SIdealAngle& ideal : kIdealAngles) {
        if (hybridization == QLatin1String(ideal.hybridization))
            return &ideal;
    }
    return nullptr;
}

// Without a 3D model the worked-out answer stays empty, and WorkOutAnswer refuses the row. With
// one, facts.atoms must hold at least two entries, because the vertex is the second.
void WorkOutAngle(const SMoleculeFacts& facts, SRowAnswer& answer) {
    if (!facts.noModel.isEmpty())
        return;
    const SAtomFacts& vertex = facts.atoms.at(1);
    answer.workedOut = NearestAngle(facts.angle);
    const SIdealAngle* ideal = IdealAngle(vertex.hybridization);
    if (!ideal) {
        answer.doubts << QStringLiteral("RDKit calls the vertex %1 %2, which has no ideal angle")
                             .arg(vertex.element, vertex.hybridization);
    } else if (NearestAngle(ideal->degrees) != answer.workedOut) {
        // Both angles are compared as buttons, not in degrees: a vertex a few degrees off its
        // ideal raises no doubt while both angles are nearest to the same button.
        answer.doubts << QStringLiteral("the optimised angle is %1, but an %2 vertex's ideal "
                                        "angle is %3")
                             .arg(Degrees(facts.angle), vertex.hybridization,
                                  NearestAngle(ideal->degrees));
    }
    const QString geometry = LabelAgainstGeometry(vertex);
    if (!geometry.isEmpty())
        answer.doubts << geometry;
}

// The number of bonded atoms does not depend on the geometry, so that question returns before the
// label is checked. For the others the label itself is the answer, so a disagreement casts doubt
// on it.
void WorkOutAtom(int kind, const SAtomFacts& atom, SRowAnswer& answer) {
    if (kind == kBondedAtomsQuestion) {
        answer.workedOut = QString::number(atom.degree);
        return;
    }
    answer.workedOut = atom.hybridization;
    const QString geometry = LabelAgainstGeometry(atom);
    if (!geometry.isEmpty())
        answer.doubts << geometry;
}

} // namespace

// A question other than the angle reads the first atom, so facts.atoms must not be empty for it.
SRowAnswer WorkOutAnswer(const SDeckRow& row, const SMoleculeFacts& facts) {
    SRowAnswer answer;
    answer.key = row.answer;
    if (row.kind == kAngleQuestion)
        WorkOutAngle(facts, answer);
    else
        WorkOutAtom(row.kind, facts.atoms.first(), answer);
    for (const QString& atom : facts.hypervalent)
        answer.doubts << QStringLiteral("it is hypervalent (%1): RDKit's labels and geometry "
                                        "do not hold for it")
                             .arg(atom);
    // Asked only when a model exists, since a missing model is refused below with its own reason.
    if (facts.noModel.isEmpty() && facts.forceField.isEmpty())
        answer.doubts << QStringLiteral("neither MMFF nor UFF has parameters for it, so the "
                                        "geometry is not optimised");

    if (!facts.noModel.isEmpty())
        answer.refusals << QStringLiteral("there is no 3D model to show: %1").arg(facts.noModel);
    // A worked-out "sp3d2" is refused here if the kind has no such button, and so is a teacher's
    // key that names none. An empty answer is passed over.
    if (!answer.Asked().isEmpty() && !IsButton(row.kind, answer.Asked()))
        answer.refusals << QStringLiteral("the answer %1 is not a button (%2)")
                               .arg(answer.Asked(), ButtonList(row.kind));
    // A teacher's key settles the doubts, so the row stays askable with them still listed. A row
    // refused already needs no second reason.
    if (answer.refusals.isEmpty() && !answer.doubts.isEmpty() && answer.key.isEmpty())
        answer.refusals << QStringLiteral("it is doubtful and needs the teacher's answer");
    return answer;
}
