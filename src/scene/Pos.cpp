/*
 * Does the scene's vector arithmetic. Angles come in as degrees and are converted just before the
 * sine and cosine. The Rotate methods change the object itself, while Rx, Ry and Rz turn their
 * by-value copy and return it.
 */
#include "Pos.h"

#include <cmath>

double DegreesToRadians(double degrees) {
    return degrees * kPi / 180.0;
}

double RadiansToDegrees(double radians) {
    return radians * 180.0 / kPi;
}

// Theta 90 with phi 90 gives (r, 0, 0), and theta 0 gives (0, r, 0) for any phi. A negative r
// gives the point opposite.
CPos::CPos(double theta, double r, double phi) {
    const double t = DegreesToRadians(theta);
    const double p = DegreesToRadians(phi);
    x = std::sin(p) * r * std::sin(t);
    y = std::cos(t) * r;
    z = std::cos(p) * r * std::sin(t);
}

CPos CPos::XYZ(double x, double y, double z) {
    CPos p;
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

// Right-handed: 90 degrees takes +y to +z.
void CPos::RotateX(double degrees) {
    const double a = DegreesToRadians(degrees);
    const double c = std::cos(a);
    const double s = std::sin(a);
    // Both old values are kept because the formula for z still needs y from before the turn.
    const double y0 = y;
    const double z0 = z;
    y = y0 * c - z0 * s;
    z = y0 * s + z0 * c;
}

// 90 degrees takes +z to +x, hence the minus sign in z rather than x.
void CPos::RotateY(double degrees) {
    const double a = DegreesToRadians(degrees);
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double x0 = x;
    const double z0 = z;
    x = x0 * c + z0 * s;
    z = z0 * c - x0 * s;
}

// 90 degrees takes +x to +y.
void CPos::RotateZ(double degrees) {
    const double a = DegreesToRadians(degrees);
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double x0 = x;
    const double y0 = y;
    x = x0 * c - y0 * s;
    y = x0 * s + y0 * c;
}

double CPos::Length() const {
    return std::sqrt(x * x + y * y + z * z);
}

CPos operator+(const CPos& a, const CPos& b) {
    return CPos::XYZ(a.x + b.x, a.y + b.y, a.z + b.z);
}

CPos operator-(const CPos& a, const CPos& b) {
    return CPos::XYZ(a.x - b.x, a.y - b.y, a.z - b.z);
}

CPos operator*(double factor, const CPos& p) {
    return CPos::XYZ(factor * p.x, factor * p.y, factor * p.z);
}

CPos& operator+=(CPos& a, const CPos& b) {
    a = a + b;
    return a;
}

CPos Rx(double degrees, CPos p) {
    p.RotateX(degrees);
    return p;
}

CPos Ry(double degrees, CPos p) {
    p.RotateY(degrees);
    return p;
}

CPos Rz(double degrees, CPos p) {
    p.RotateZ(degrees);
    return p;
}
