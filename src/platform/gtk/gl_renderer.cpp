#include "platform/gtk/gl_renderer.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <cstring>
#include <memory>

namespace fq::platform::gtk {
namespace {

bool has_extension(const char* extensions, std::string_view name) {
  if (!extensions) return false;
  for (std::string_view rest(extensions); !rest.empty();) {
    const auto end = rest.find(' ');
    if (rest.substr(0, end) == name) return true;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

// The renderer of an OpenGL ES context made current without a surface: what WebKit's own
// contexts on this display would run on.
GlRenderer renderer_of(EGLDisplay display) {
  GlRenderer none{GlRenderer::Found::none, {}};
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return none;
  if (!has_extension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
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

}  // namespace

GlRenderer look_at_gl_renderer(GdkDisplay* display) {
  if (!GDK_IS_X11_DISPLAY(display)) return {};
  const std::unique_ptr<Display, XDisplayClose> own(
      XOpenDisplay(DisplayString(gdk_x11_display_get_xdisplay(display))));
  if (!own) return {};
  const EGLDisplay egl = eglGetDisplay(reinterpret_cast<EGLNativeDisplayType>(own.get()));
  GlRenderer found = renderer_of(egl);
  if (egl != EGL_NO_DISPLAY) eglTerminate(egl);
  eglReleaseThread();
  return found;
}

}  // namespace fq::platform::gtk
