/*
 * Renders one trial into an off-screen framebuffer and returns its pixels as an image. An EGL
 * context is made current first, the framebuffer calls are looked up, a framebuffer is bound, and
 * the molecule view then draws into it. Each stage is a local object that the later ones rely on,
 * so the order of declaration matters: destruction runs backwards and still finds the context
 * current. A context, lookup or framebuffer that fails ends in a null image.
 */
#include "SurfacelessRenderer.h"

#include "MoleculeView.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

namespace {

// The framebuffer calls of OpenGL 3.0, looked up through EGL since libGL need not export them.
struct SFramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;

    // Stops at the first name that does not resolve and leaves the later pointers null, so the
    // calls may be used only after this returns true.
    bool Load() {
        const auto load = [](auto& call, const char* name) {
            // Each pointer has its own type, taken from the reference passed in; the reference
            // must be stripped before the cast.
            call =
                reinterpret_cast<std::remove_reference_t<decltype(call)>>(eglGetProcAddress(name));
            return call != nullptr;
        };
        return load(genFramebuffers, "glGenFramebuffers") &&
               load(bindFramebuffer, "glBindFramebuffer") &&
               load(deleteFramebuffers, "glDeleteFramebuffers") &&
               load(genRenderbuffers, "glGenRenderbuffers") &&
               load(bindRenderbuffer, "glBindRenderbuffer") &&
               load(renderbufferStorage, "glRenderbufferStorage") &&
               load(framebufferRenderbuffer, "glFramebufferRenderbuffer") &&
               load(checkFramebufferStatus, "glCheckFramebufferStatus") &&
               load(deleteRenderbuffers, "glDeleteRenderbuffers");
    }
};

// Matches whole names in a space-separated list, since a bare strstr would also accept a name that
// is only the beginning of a longer one. A null list has no extensions.
bool HasExtension(const char* extensions, const char* name) {
    if (!extensions)
        return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name)) {
        // The test for the start of the list comes first, so at[-1] is never read before the
        // string.
        const bool starts = at == extensions || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends)
            return true;
    }
    return false;
}

// An EGL display, and a compatibility-profile OpenGL context current on it with no surface.
class CSurfacelessContext {
public:
    // Every early return leaves m_context empty, which IsCurrent reports. A display that was
    // initialised by then stays in m_display for the destructor to terminate.
    CSurfacelessContext() {
        const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
            return;
        const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay)
            return;
        m_display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (m_display == EGL_NO_DISPLAY || !eglInitialize(m_display, nullptr, nullptr)) {
            // Cleared so that the destructor does not terminate a display that failed to
            // initialise.
            m_display = EGL_NO_DISPLAY;
            return;
        }
        // The extension is what lets eglMakeCurrent below take no surface. Binding the API makes
        // eglCreateContext give desktop OpenGL, where EGL's default is OpenGL ES.
        if (!HasExtension(eglQueryString(m_display, EGL_EXTENSIONS),
                          "EGL_KHR_surfaceless_context") ||
            !eglBindAPI(EGL_OPENGL_API))
            return;
        // Any surface type: eglChooseConfig would ask for windows, which this platform lacks.
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, 0,
                                           EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        // eglChooseConfig also succeeds when nothing matches, hence the check of the count.
        if (!eglChooseConfig(m_display, configAttributes, &config, 1, &found) || found < 1)
            return;
        // Without attributes: the compatibility profile, which keeps the fixed pipeline.
        m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, nullptr);
        if (m_context != EGL_NO_CONTEXT &&
            !eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) {
            // A context that cannot be made current is dropped, so a context held here after
            // construction is one that was made current.
            eglDestroyContext(m_display, m_context);
            m_context = EGL_NO_CONTEXT;
        }
    }

    ~CSurfacelessContext() {
        if (m_display == EGL_NO_DISPLAY)
            return;
        // Released first, because EGL puts off destroying a context for as long as it is current.
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_context != EGL_NO_CONTEXT)
            eglDestroyContext(m_display, m_context);
        eglTerminate(m_display);
    }

    CSurfacelessContext(const CSurfacelessContext&) = delete;
    CSurfacelessContext& operator=(const CSurfacelessContext&) = delete;

    bool IsCurrent() const { return m_context != EGL_NO_CONTEXT; }

private:
    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLContext m_context = EGL_NO_CONTEXT;
};

// A framebuffer of RGB 8-8-8 and a 24-bit depth buffer, bound while it lives.
class CFramebuffer {
public:
    // Keeps a reference to the loaded calls, which must outlive this object because the destructor
    // uses them too.
    CFramebuffer(const SFramebufferCalls& gl, QSize size) : m_gl(gl) {
        m_gl.genFramebuffers(1, &m_framebuffer);
        m_gl.bindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        m_gl.genRenderbuffers(2, m_renderbuffers);
        // Formats and attachments pair up by index: 0 is colour, 1 is depth.
        const GLenum formats[2] = {GL_RGB8, GL_DEPTH_COMPONENT24};
        const GLenum attachments[2] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        for (int i = 0; i < 2; ++i) {
            m_gl.bindRenderbuffer(GL_RENDERBUFFER, m_renderbuffers[i]);
            m_gl.renderbufferStorage(GL_RENDERBUFFER, formats[i], size.width(), size.height());
            m_gl.framebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i], GL_RENDERBUFFER,
                                         m_renderbuffers[i]);
        }
        m_bComplete = m_gl.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // Both settings belong to the bound framebuffer: drawing goes to the colour renderbuffer
        // and glReadPixels later reads from the same one.
        glDrawBuffer(GL_COLOR_ATTACHMENT0);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
    }

    ~CFramebuffer() {
        m_gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
        m_gl.deleteRenderbuffers(2, m_renderbuffers);
        m_gl.deleteFramebuffers(1, &m_framebuffer);
    }

    CFramebuffer(const CFramebuffer&) = delete;
    CFramebuffer& operator=(const CFramebuffer&) = delete;

    bool IsComplete() const { return m_bComplete; }

private:
    const SFramebufferCalls& m_gl;
    GLuint m_framebuffer = 0;
    GLuint m_renderbuffers[2] = {0, 0};
    bool m_bComplete = false;
};

} // namespace

QImage RenderTrialSurfaceless(int index, QSize size, const SRenderOptions& options) {
    if (!options.trials->Contains(index) || size.isEmpty())
        return {};
    // Must come before the lookup and the framebuffer, which both need a current context.
    CSurfacelessContext context;
    SFramebufferCalls gl;
    if (!context.IsCurrent() || !gl.Load())
        return {};
    CFramebuffer framebuffer(gl, size);
    if (!framebuffer.IsComplete())
        return {};
    // Qt's offscreen platform warns that such a widget cannot be shown; this one never is.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Declared last, so the view is destroyed while the framebuffer and the context still exist.
    CMoleculeView view;
    // The silent handler swallows messages of every kind in the whole process, so it is in place
    // only while the view is constructed.
    qInstallMessageHandler(previous);
    PoseTrial(view, index, size, options);
    // Draws into the framebuffer bound above, after posing has set the size and the trial.
    view.DrawStill(size);
    QImage image(size, QImage::Format_RGBA8888);
    // Four bytes a pixel keep each row a multiple of four, as QImage lays its rows out: a width of
    // 3 takes 12 bytes in both, without padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // GL's rows run bottom-up.
    return image.mirrored().convertToFormat(QImage::Format_RGB32);
}
