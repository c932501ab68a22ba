#pragma once

#include <QString>

// The program name (its /proc comm) of the process that serves the Wayland display this process
// would connect to (WAYLAND_DISPLAY, or wayland-0, under XDG_RUNTIME_DIR unless absolute), told
// by the peer credentials of a connection to its socket; empty when it cannot be told, for
// example from inside a sandbox with its own process ids.
QString WaylandCompositorProgram();
