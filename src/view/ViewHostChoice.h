#pragma once

#include <QByteArray>
#include <QString>

// Which host the molecule view draws in.
enum class EViewHost { kWindow, kWidget };

// The environment variable that chooses the host: "widget" or "window".
inline constexpr char kViewHostVariable[] = "QUELLIX_VIEW_HOST";

// What the choice depends on.
struct SViewHostFacts {
    QString platform;    // Qt's platform name
    bool canMakeContext; // whether an OpenGL context can be made at all
    QByteArray asked;    // the variable's value
    QString compositor;  // the Wayland compositor's program name, on Wayland
};

// The native window where it can work; the widget on Qt's offscreen platform and where no
// context can be made, whatever is asked; otherwise the host asked for, or else the widget on
// the compositors where the native window shows no frame (weston).
EViewHost ViewHostFor(const SViewHostFacts& facts);

// ViewHostFor this process, decided once, at the first view.
EViewHost ChosenViewHost();
