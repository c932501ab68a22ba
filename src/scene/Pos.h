#pragma once

// A point or direction in model space. The builders read and write x, y and z directly.
class CPos {
public:
    CPos() = default;
    // Spherical: polar angle theta from +y, distance r, azimuth phi from +z towards +x (degrees).
    CPos(double theta, double r, double phi);
    static CPos XYZ(double x, double y, double z);

    void RotateX(double degrees);
    void RotateY(double degrees);
    void RotateZ(double degrees);

    double Length() const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

CPos operator+(const CPos& a, const CPos& b);
CPos operator-(const CPos& a, const CPos& b);
CPos operator*(double factor, const CPos& p);
CPos& operator+=(CPos& a, const CPos& b);

// Copies of p turned about one axis through the origin, as the builders' Rx, Ry, Rz.
CPos Rx(double degrees, CPos p);
CPos Ry(double degrees, CPos p);
CPos Rz(double degrees, CPos p);

inline constexpr double kPi = 3.141592653589793;

double DegreesToRadians(double degrees);
double RadiansToDegrees(double radians);
