#pragma once

#include <QMargins>

#include <functional>

class QWidget;

// Runs act once, when the top-level window is first on screen. By then the window manager has
// put its frame around the window, and FrameMargins() gives its title bar and borders.
void WhenFramed(QWidget* window, std::function<void()> act);

// The widths of the window manager's frame around the top-level window, as they are now: none
// before the window is framed.
QMargins FrameMargins(const QWidget* window);
