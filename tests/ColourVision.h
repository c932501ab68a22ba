#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>

// How a student with deuteranopia sees a picture, after
//   G. M. Machado, M. M. Oliveira, L. A. F. Fernandes: "A Physiologically-based Model for
//   Simulation of Color Vision Deficiency", IEEE Transactions on Visualization and Computer
//   Graphics 15(6), 2009, 1291-1298, doi:10.1109/TVCG.2009.113;
// the deuteranopia matrix of severity 1.0 from the authors' table
// (https://www.inf.ufrgs.br/~oliveira/pubs_files/CVD_Simulation/CVD_Simulation.html), applied to
// linear RGB, between sRGB's transfer functions.
namespace colour_vision {

constexpr std::array<std::array<double, 3>, 3> kDeuteranopia{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};

inline double ToLinear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline int FromLinear(double linear) {
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(encoded * 255));
}

inline QColor Deuteranopia(const QColor& colour) {
    const std::array<double, 3> in{ToLinear(colour.red()), ToLinear(colour.green()),
                                   ToLinear(colour.blue())};
    std::array<int, 3> out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = FromLinear(kDeuteranopia[row][0] * in[0] + kDeuteranopia[row][1] * in[1] +
                              kDeuteranopia[row][2] * in[2]);
    return QColor(out[0], out[1], out[2]);
}

inline QImage Deuteranopia(const QImage& image) {
    QImage seen = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            seen.setPixelColor(x, y, Deuteranopia(seen.pixelColor(x, y)));
    return seen;
}

} // namespace colour_vision
