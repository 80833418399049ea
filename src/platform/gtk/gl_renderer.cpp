#include "platform/gtk/gl_renderer.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <cstring>
#include <memory>
#include <optional>

namespace fq::platform::gtk {
namespace {

// The renderer of an OpenGL ES context made current without a surface: what WebKit's own
// contexts on this display would run on.
GlRenderer renderer_of(EGLDisplay display) {
  GlRenderer none{GlRenderer::Found::none, {}};
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return none;
  if (!lists_extension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
    return {GlRenderer::Found::unknown, {}};
  }
  const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglBindAPI(EGL_OPENGL_ES_API) || !eglChooseConfig(display, wanted, &config, 1, &count) ||
      count < 1) {
    return none;
  }
  const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
  if (context == EGL_NO_CONTEXT) return none;
  GlRenderer found = none;
  if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) {
      found = {GlRenderer::Found::renderer, name};
    }
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  eglDestroyContext(display, context);
  return found;
}

struct XDisplayClose {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// The EGL display of the X11 connection, asked for as X11 whatever EGL_PLATFORM says; nothing
// where EGL offers no way to ask for it so.
std::optional<EGLDisplay> x11_egl_display(Display* x11) {
  // Null where EGL has no client extensions.
  const char* client_extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  switch (x11_display_call(client_extensions)) {
    case X11DisplayCall::platform:
      return eglGetPlatformDisplay(EGL_PLATFORM_X11_KHR, x11, nullptr);
    case X11DisplayCall::platform_ext:
      if (const auto get_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
              eglGetProcAddress("eglGetPlatformDisplayEXT"))) {
        return get_display(EGL_PLATFORM_X11_EXT, x11, nullptr);
      }
      break;
    case X11DisplayCall::none:
      break;
  }
  return std::nullopt;
}

}  // namespace

GlRenderer look_at_gl_renderer(GdkDisplay* display) {
  if (!GDK_IS_X11_DISPLAY(display)) return {};
  const std::unique_ptr<Display, XDisplayClose> own(
      XOpenDisplay(DisplayString(gdk_x11_display_get_xdisplay(display))));
  if (!own) return {};
  const auto egl = x11_egl_display(own.get());
  GlRenderer found;
  if (egl) {
    found = renderer_of(*egl);
    if (*egl != EGL_NO_DISPLAY) eglTerminate(*egl);
  }
  eglReleaseThread();
  return found;
}

}  // namespace fq::platform::gtk
