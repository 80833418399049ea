/*
 * Decides from plain strings and values, with no EGL or WebKit call of its own, how an X11 display
 * is asked for and whether WebKit may composite. The extension list picks the display call; the
 * renderer's name, matched against known software renderers, picks the compositing.
 */
#include "platform/compositing_choice.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace fq::platform {

bool lists_extension(const char* extensions, std::string_view name) {
  if (!extensions) return false;
  for (std::string_view rest(extensions); !rest.empty();) {
    const auto end = rest.find(' ');
    // Whole names are compared, so a longer name that merely begins with the wanted one does not
    // match. For the last name, end is npos and substr takes all that is left.
    if (rest.substr(0, end) == name) return true;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

X11DisplayCall x11_display_call(const char* client_extensions) {
  if (lists_extension(client_extensions, "EGL_KHR_platform_x11")) return X11DisplayCall::platform;
  // Both are needed: the platform_base extension brings the eglGetPlatformDisplayEXT call,
  // platform_x11 only the X11 value to pass to it.
  if (lists_extension(client_extensions, "EGL_EXT_platform_x11") &&
      lists_extension(client_extensions, "EGL_EXT_platform_base")) {
    return X11DisplayCall::platform_ext;
  }
  return X11DisplayCall::none;
}

bool is_software_renderer(std::string_view renderer) {
  std::string lower(renderer);
  // The unsigned char matters: std::tolower is undefined for negative values other than EOF.
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return char(std::tolower(c)); });
  constexpr std::array<std::string_view, 3> kSoftware = {"llvmpipe", "softpipe", "swrast"};
  return std::ranges::any_of(
      kSoftware, [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

Compositing compositing_for(const GlRenderer& renderer, bool user_chose_compositing_mode) {
  if (user_chose_compositing_mode) return Compositing::webkit_default;
  switch (renderer.found) {
    case GlRenderer::Found::none:
      return Compositing::never;
    case GlRenderer::Found::renderer:
      return is_software_renderer(renderer.name) ? Compositing::never : Compositing::webkit_default;
    // Nothing was learned, so WebKit keeps its default; only a definite lack of OpenGL or a
    // software renderer turns compositing off.
    case GlRenderer::Found::unknown:
      break;
  }
  return Compositing::webkit_default;
}

}  // namespace fq::platform
