#include "deck/FacingFrame.h"

#include "deck/Vectors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

using vectors::Cross;
using vectors::Dot;
using vectors::Unit;

// Below this a length, a lean or a difference of spreads counts as none: the models' angles
// are no better than a degree or so.
constexpr double kTiny = 0.05;
constexpr int kJacobiSweeps = 50;

// p without its part along the unit vector axis.
CPos Across(const CPos& p, const CPos& axis) {
    return p - Dot(p, axis) * axis;
}

// A unit vector square to the unit vector p.
CPos AnySquare(const CPos& p) {
    const CPos axis = std::abs(p.x) < 0.5 ? CPos::XYZ(1, 0, 0) : CPos::XYZ(0, 1, 0);
    return Unit(Cross(p, axis));
}

// The frame looking along -view (view points to the viewer) whose y is square to view and
// opposite to down's part across it.
SFacingFrame Frame(const CPos& view, const CPos& down) {
    SFacingFrame frame;
    frame.z = Unit(view);
    const CPos across = Across(down, frame.z);
    frame.y = across.Length() > kTiny ? -1.0 * Unit(across) : AnySquare(frame.z);
    frame.x = Cross(frame.y, frame.z);
    return frame;
}

// The eigenvalues, smallest first, and unit eigenvectors of the symmetric matrix
// sum of u uᵀ over the directions u: how far the directions spread along each axis.
struct SSpread {
    std::array<double, 3> values;
    std::array<CPos, 3> axes;
};

SSpread Spread(const std::vector<CPos>& directions) {
    using Matrix = std::array<std::array<double, 3>, 3>;
    Matrix a{};
    for (const CPos& u : directions) {
        const std::array<double, 3> c{u.x, u.y, u.z};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                a[i][j] += c[i] * c[j];
    }
    Matrix v{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // Jacobi's rotations, each zeroing one off-diagonal element, until they all are.
    for (int sweep = 0; sweep < kJacobiSweeps; ++sweep) {
        for (const auto& [p, q] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
            if (a[p][q] == 0.0)
                continue;
            const double theta = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
            const double t =
                (theta >= 0.0 ? 1.0 : -1.0) / (std::abs(theta) + std::sqrt(theta * theta + 1.0));
            const double c = 1.0 / std::sqrt(t * t + 1.0);
            const double s = t * c;
            for (int k = 0; k < 3; ++k) {
                const double kp = a[k][p], kq = a[k][q];
                a[k][p] = c * kp - s * kq;
                a[k][q] = s * kp + c * kq;
            }
            for (int k = 0; k < 3; ++k) {
                const double pk = a[p][k], qk = a[q][k];
                a[p][k] = c * pk - s * qk;
                a[q][k] = s * pk + c * qk;
            }
            for (int k = 0; k < 3; ++k) {
                const double kp = v[k][p], kq = v[k][q];
                v[k][p] = c * kp - s * kq;
                v[k][q] = s * kp + c * kq;
            }
        }
    }
    std::array<int, 3> order{0, 1, 2};
    std::sort(order.begin(), order.end(), [&a](int i, int j) { return a[i][i] < a[j][j]; });
    SSpread spread;
    for (int i = 0; i < 3; ++i) {
        const int k = order[i];
        spread.values[i] = a[k][k];
        spread.axes[i] = CPos::XYZ(v[0][k], v[1][k], v[2][k]);
    }
    return spread;
}

// Where the bonds of an atom spread least; where that is a plane or any direction, the one
// towards the atom's side of the molecule (from the centroid), or between the first two bonds.
CPos LeastSpread(const std::vector<CPos>& bonds, const CPos& outwards) {
    const SSpread spread = Spread(bonds);
    const double tolerance = kTiny * static_cast<double>(bonds.size());
    if (spread.values[1] - spread.values[0] > tolerance)
        return spread.axes[0];
    if (spread.values[2] - spread.values[0] > tolerance) {
        const CPos inPlane = Dot(outwards, spread.axes[0]) * spread.axes[0] +
                             Dot(outwards, spread.axes[1]) * spread.axes[1];
        return inPlane.Length() > kTiny ? Unit(inPlane) : spread.axes[0];
    }
    const CPos between = bonds[0] + bonds[1];
    return between.Length() > kTiny ? Unit(between) : spread.axes[0];
}

} // namespace

SFacingFrame AngleFacingFrame(const CPos& vertex, const CPos& end1, const CPos& end2,
                              const std::vector<CPos>& others, const CPos& centroid) {
    const CPos u = Unit(end1 - vertex);
    const CPos w = Unit(end2 - vertex);
    const CPos behind = std::accumulate(
        others.cbegin(), others.cend(), CPos(),
        [&vertex](const CPos& sum, const CPos& p) { return sum + Unit(p - vertex); });
    const CPos outwards = vertex - centroid;
    const CPos normal = Cross(u, w);
    if (normal.Length() > kTiny) {
        CPos view = Unit(normal);
        const double lean =
            std::abs(Dot(behind, view)) > kTiny ? -Dot(behind, view) : Dot(outwards, view);
        if (lean < 0.0)
            view = -1.0 * view;
        return Frame(view, u + w);
    }
    // Straight: the view comes from the side the rest of the molecule is not on.
    CPos view = Across(outwards - behind, u);
    view = view.Length() > kTiny ? Unit(view) : AnySquare(u);
    return Frame(view, -1.0 * Cross(view, u));
}

SFacingFrame AtomFacingFrame(const CPos& atom, const std::vector<CPos>& bonded,
                             const CPos& centroid) {
    if (bonded.empty())
        return {};
    std::vector<CPos> bonds;
    for (const CPos& p : bonded)
        bonds.push_back(Unit(p - atom));
    const CPos outwards = atom - centroid;
    CPos view = LeastSpread(bonds, outwards);
    const CPos lean = std::accumulate(bonds.cbegin(), bonds.cend(), CPos());
    const double towards =
        std::abs(Dot(lean, view)) > kTiny ? Dot(lean, view) : Dot(outwards, view);
    if (towards < 0.0)
        view = -1.0 * view;
    const CPos leanAcross = Across(lean, view);
    return Frame(view, leanAcross.Length() > kTiny ? leanAcross : -1.0 * bonds[0]);
}
