#pragma once

// Which host the molecule view draws in.
enum class EViewHost { kWindow, kWidget };

// The environment variable that chooses the host: "widget", or "window", the default.
inline constexpr char kViewHostVariable[] = "QUELLIX_VIEW_HOST";

// The native window where it can work; the widget on Qt's offscreen platform, where no context
// can be made, or when the variable asks for it. Decided once, at the first view.
EViewHost ChosenViewHost();
