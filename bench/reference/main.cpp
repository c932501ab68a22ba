// quellix-bench-reference: the bare reference of the frame benchmark. It draws the molecule
// view's scene on a plain X window through GLX, without Qt's windows, and answers the
// benchmark on stdin and stdout, one command a line:
//   trial N            build trial N                          -> "ok"
//   frames FIRST COUNT draw, swap and finish each frame       -> the frame times in microseconds
//   snapshot N PATH    draw frame N and save it as a PPM file -> "ok"
//   spin SECONDS FPS   draw, swap and finish a frame at each slot of FPS a second, as the view
//                      spins, for SECONDS; sleep in between    -> the number of frames
//   quit
// Usage: quellix-bench-reference GLYPH_FILE WINDOW_X

#include "../BenchPose.h"
#include "../GlyphFile.h"
#include "ReferenceDraw.h"
#include "scene/Molecule.h"
#include "trials/TrialTable.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct SWindow {
    Display* display = nullptr;
    Window window = 0;
    GLXContext context = nullptr;
};

// RGB 8-8-8 with a 24-bit depth buffer, double-buffered: what the molecule view asks for.
bool OpenWindow(SWindow& w, int x) {
    w.display = XOpenDisplay(nullptr);
    if (!w.display)
        return false;
    int attributes[] = {GLX_RGBA,
                        GLX_DOUBLEBUFFER,
                        GLX_RED_SIZE,
                        8,
                        GLX_GREEN_SIZE,
                        8,
                        GLX_BLUE_SIZE,
                        8,
                        GLX_DEPTH_SIZE,
                        24,
                        GLX_STENCIL_SIZE,
                        0,
                        None};
    XVisualInfo* visual = glXChooseVisual(w.display, DefaultScreen(w.display), attributes);
    if (!visual)
        return false;
    const Window root = RootWindow(w.display, visual->screen);
    XSetWindowAttributes set{};
    set.colormap = XCreateColormap(w.display, root, visual->visual, AllocNone);
    set.event_mask = StructureNotifyMask;
    w.window =
        XCreateWindow(w.display, root, x, 0, kBenchFrameWidth, kBenchFrameHeight, 0, visual->depth,
                      InputOutput, visual->visual, CWColormap | CWEventMask, &set);
    XStoreName(w.display, w.window, "quellix-bench-reference");
    XMapWindow(w.display, w.window);
    for (XEvent event;;) {
        XNextEvent(w.display, &event);
        if (event.type == MapNotify)
            break;
    }
    w.context = glXCreateContext(w.display, visual, nullptr, True);
    XFree(visual);
    return w.context && glXMakeCurrent(w.display, w.window, w.context);
}

void BuildTrial(CMolecule& molecule, int index) {
    ResetSceneDefaults(molecule);
    BuildTrialScene(index, molecule);
    molecule.Center();
    molecule.Normalize();
}

bool SavePpm(const std::string& path) {
    std::vector<unsigned char> rgb(3 * kBenchFrameWidth * kBenchFrameHeight);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kBenchFrameWidth, kBenchFrameHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << kBenchFrameWidth << ' ' << kBenchFrameHeight << "\n255\n";
    for (int row = kBenchFrameHeight - 1; row >= 0; --row)
        out.write(reinterpret_cast<const char*>(rgb.data()) + 3 * kBenchFrameWidth * row,
                  3 * kBenchFrameWidth);
    return bool(out);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "Usage: quellix-bench-reference GLYPH_FILE WINDOW_X\n";
        return 2;
    }
    const std::vector<SGlyphRecord> glyphs = ReadGlyphFile(argv[1]);
    SWindow w;
    if (glyphs.empty() || !OpenWindow(w, std::stoi(argv[2]))) {
        std::cerr << "quellix-bench-reference: no glyphs or no GLX window\n";
        return 1;
    }
    InitReferenceGl(kBenchFrameWidth, kBenchFrameHeight, glyphs);

    CMolecule molecule;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "trial") {
            int index = 0;
            in >> index;
            BuildTrial(molecule, index);
            std::cout << "ok" << std::endl;
        } else if (command == "frames") {
            int first = 0;
            int count = 0;
            in >> first >> count;
            for (int frame = first; frame < first + count; ++frame) {
                using Clock = std::chrono::steady_clock;
                const Clock::time_point start = Clock::now();
                DrawReferenceFrame(molecule, BenchFrameAngleY(frame));
                glXSwapBuffers(w.display, w.window);
                glFinish();
                const auto us =
                    std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
                std::cout << us.count() << (frame + 1 < first + count ? ' ' : '\n');
            }
            std::cout.flush();
        } else if (command == "snapshot") {
            int frame = 0;
            std::string path;
            in >> frame >> path;
            DrawReferenceFrame(molecule, BenchFrameAngleY(frame));
            const bool saved = SavePpm(path);
            glXSwapBuffers(w.display, w.window);
            std::cout << (saved ? "ok" : "failed") << std::endl;
        } else if (command == "spin") {
            double seconds = 0.0;
            double fps = 0.0;
            in >> seconds >> fps;
            using Clock = std::chrono::steady_clock;
            const auto period = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / fps));
            const Clock::time_point end =
                Clock::now() +
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
            int frames = 0;
            for (Clock::time_point next = Clock::now(); next < end;) {
                DrawReferenceFrame(molecule, BenchFrameAngleY(frames));
                glXSwapBuffers(w.display, w.window);
                glFinish();
                ++frames;
                // A late frame is followed at once, as the view's spin does.
                next = std::max(next + period, Clock::now());
                std::this_thread::sleep_until(next);
            }
            std::cout << frames << std::endl;
        } else if (command == "quit") {
            break;
        }
    }
    glXMakeCurrent(w.display, None, nullptr);
    glXDestroyContext(w.display, w.context);
    XDestroyWindow(w.display, w.window);
    XCloseDisplay(w.display);
    return 0;
}
