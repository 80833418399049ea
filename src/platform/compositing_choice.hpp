#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fq::platform {

// What a look at the display's OpenGL found: the renderer's name, no working OpenGL at all, or
// nothing to go by (a display the look cannot ask).
struct GlRenderer {
  enum class Found { renderer, none, unknown };
  Found found = Found::unknown;
  std::string name;
};

// Whether WebKit may composite the pages' layers as it sees fit, or draws without compositing.
enum class Compositing { webkit_default, never };

// Whether a space-separated EGL extension list (none: null) names the extension.
bool lists_extension(const char* extensions, std::string_view name);

// How the look asks EGL for the display of an X11 connection, by EGL's client extensions: the
// EGL 1.5 call, the older extension call, or no look at all. Only a display asked for as X11 is
// read as X11: a plain eglGetDisplay takes the platform EGL_PLATFORM names and reads the X11
// connection as a display of that other platform.
enum class X11DisplayCall { platform, platform_ext, none };
X11DisplayCall x11_display_call(const char* client_extensions);

// Mesa's renderers that draw on the processor.
bool is_software_renderer(std::string_view renderer);

// Compositing on a renderer that draws on the processor costs the program about half its memory
// and makes the first paint later, with nothing smoother to show for it; on a GPU it keeps
// scrolling smooth. A user who set WEBKIT_DISABLE_COMPOSITING_MODE decides alone.
Compositing compositing_for(const GlRenderer& renderer, bool user_chose_compositing_mode);

}  // namespace fq::platform
