#pragma once

#include <QMargins>

#include <functional>

class QWidget;

// Runs act once, when the top-level window is first on screen. By then the window manager has
// put its frame around the window, so frameGeometry() holds the title bar and the borders; before
// that, the window counts as its own frame.
void WhenFramed(QWidget* window, std::function<void()> act);

// The widths of the window manager's frame around the top-level window, as they are now: none
// before the window is framed.
QMargins FrameMargins(const QWidget* window);
