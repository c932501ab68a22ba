#pragma once

// Registers the images compiled into quellix_gui (":/toolbar/…", ":/icons/…"). The library is
// static, so the linker keeps its resources only when this is called; call it once before the
// first image is used.
void InitQuellixResources();
