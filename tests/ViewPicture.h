#pragma once

// A molecule view drawing a small scene that a test builds itself, and what the drawing's rules
// say its frame must show: where a point lands, how large a sphere appears, how a surface is lit.
// The rules are stated here as the view promises them, not read from the view.

#include "scene/Molecule.h"
#include "view/MoleculeView.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace picture {

constexpr double kFieldOfViewDegrees = 10.0; // vertical
constexpr double kHomeDistance = 10.0;
constexpr double kNearPlane = 0.1;
constexpr double kRodRadius = 0.2;     // times the scene's scale
constexpr double kCageScale = 1.1;     // the wire sphere around the atom it marks
constexpr double kGlobalAmbient = 0.2; // OpenGL's default; the light itself has none
constexpr int kShininess = 64;
// Where the light comes from, in eye space: polar angle 45°, azimuth 315°, the upper left front.
inline const QVector3D kLight(-0.5f, 0.70710677f, 0.5f);
inline const QVector3D kToViewer(0.0f, 0.0f, 1.0f); // OpenGL's default: no local viewer

inline double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

inline double HalfViewTan() {
    return std::tan(Radians(kFieldOfViewDegrees / 2.0));
}

// The eye-space position of a model point at the home orientation, zoomSteps steps closer.
inline QVector3D Eye(const QVector3D& model, int zoomSteps = 0) {
    return model - QVector3D(0.0f, 0.0f, float(kHomeDistance - zoomSteps));
}

// Where an eye-space point lands in a frame of the given size, in pixels from the top left.
inline QPointF Project(const QVector3D& eye, QSize size) {
    const double aspect = double(size.width()) / size.height();
    const double nx = eye.x() / (-eye.z() * HalfViewTan() * aspect);
    const double ny = eye.y() / (-eye.z() * HalfViewTan());
    return {(nx + 1.0) * 0.5 * size.width(), (1.0 - ny) * 0.5 * size.height()};
}

// The radius in pixels of the outline of a sphere of radius r seen from distance d.
inline double OutlineRadius(double r, double d, QSize size) {
    return std::tan(std::asin(r / d)) / HalfViewTan() * size.height() / 2.0;
}

// The fixed-function colour, 0 to 255 per channel, of a surface of the given material colour
// whose normal makes cosine nDotL with the light, where the specular highlight is negligible.
inline QVector3D Lit(const QVector3D& material, double nDotL) {
    const QVector3D c = material * float(kGlobalAmbient + std::max(nDotL, 0.0));
    return QVector3D(std::min(c.x(), 1.0f), std::min(c.y(), 1.0f), std::min(c.z(), 1.0f)) * 255.0f;
}

inline bool IsBackground(QRgb c) {
    return std::abs(qRed(c) - 128) <= 1 && std::abs(qGreen(c) - 128) <= 1 &&
           std::abs(qBlue(c) - 128) <= 1;
}

// The label colour exactly: lit surfaces never reach full green without blue.
inline bool IsYellow(QRgb c) {
    return qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) <= 5;
}

inline QVector3D Channels(QRgb c) {
    return QVector3D(float(qRed(c)), float(qGreen(c)), float(qBlue(c)));
}

// Every channel within tolerance of the expected one.
inline bool Near(QRgb c, const QVector3D& expected, int tolerance) {
    const QVector3D d = Channels(c) - expected;
    return std::max({std::abs(d.x()), std::abs(d.y()), std::abs(d.z())}) <= tolerance;
}

inline QString Describe(QRgb c) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

inline QString Describe(const QVector3D& v) {
    return QStringLiteral("(%1, %2, %3)").arg(v.x()).arg(v.y()).arg(v.z());
}

// The pixel that contains a point of the frame; outside it, black.
inline QRgb PixelAt(const QImage& image, QPointF p) {
    const QPoint pixel(int(std::floor(p.x())), int(std::floor(p.y())));
    return image.rect().contains(pixel) ? image.pixel(pixel) : qRgb(0, 0, 0);
}

using PixelTest = std::function<bool(QRgb)>;

inline int Count(const QImage& image, const PixelTest& test) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    }
    return n;
}

// The smallest rectangle holding every pixel that passes; null if none does.
inline QRect Extent(const QImage& image, const PixelTest& test) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The mean position of the pixels that pass, measured to pixel centres.
inline QPointF Centroid(const QImage& image, const PixelTest& test) {
    QPointF sum;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixel(x, y))) {
                sum += QPointF(x + 0.5, y + 0.5);
                ++n;
            }
        }
    }
    return n ? sum / n : QPointF(-1.0, -1.0);
}

// A molecule view on no screen, with its context, an empty scene with the trials' radii, and the
// molecule at the home orientation and zoom.
inline std::unique_ptr<CMoleculeView> MakeView(QSize size) {
    auto view = std::make_unique<CMoleculeView>();
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->resize(size);
    view->show();
    ResetSceneDefaults(view->Molecule());
    return view;
}

// Turns the molecule about its own axes, x, then y, then z, as a trial's start does.
inline void TurnStart(CMoleculeView& view, double x, double y, double z = 0.0) {
    SOrientation orientation = view.Orientation();
    orientation.start = {x, y, z};
    view.SetOrientation(orientation);
}

inline CPos At(const QVector3D& p) {
    return CPos::XYZ(p.x(), p.y(), p.z());
}

inline void AddAtom(CAtomList& list, const QVector3D& centre, double radius) {
    list.push_back(std::make_unique<CAtom>(At(centre), radius));
}

inline void AddRod(CRodList& list, const QVector3D& from, const QVector3D& to) {
    list.push_back(std::make_unique<CRod>(At(from), At(to)));
}

inline QImage Grab(CMoleculeView& view) {
    return view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

} // namespace picture
