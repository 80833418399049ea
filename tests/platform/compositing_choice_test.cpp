/*
 * Checks two pure decisions as tables: whether WebKit should draw without compositing, given the
 * OpenGL renderer found and the user's own setting, and which EGL call, if any, may ask for an X11
 * display, given the client extension string. No display is needed, because the inputs are plain
 * values.
 */
#include "platform/compositing_choice.hpp"

#include <gtest/gtest.h>

namespace fq::platform {
namespace {

using Found = GlRenderer::Found;

// The Radeon name also contains "LLVM 15.0.6", just as the llvmpipe one does, so matching on
// "LLVM" alone would wrongly turn compositing off for a hardware driver. Finding no renderer
// counts like software, while an unknown result keeps the default.
TEST(CompositingChoice, SoftwareOrMissingOpenGlDrawsWithoutCompositing) {
  const struct {
    GlRenderer renderer;
    bool user_chose;
    Compositing wanted;
  } cases[] = {
      {{Found::renderer, "llvmpipe (LLVM 15.0.6, 256 bits)"}, false, Compositing::never},
      {{Found::renderer, "Mesa softpipe"}, false, Compositing::never},
      {{Found::renderer, "Software Rasterizer (SWRAST)"}, false, Compositing::never},
      {{Found::none, ""}, false, Compositing::never},
      {{Found::renderer, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"},
       false,
       Compositing::webkit_default},
      {{Found::renderer, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"},
       false,
       Compositing::webkit_default},
      // A display the look cannot ask keeps WebKit's own choice.
      {{Found::unknown, ""}, false, Compositing::webkit_default},
      // WEBKIT_DISABLE_COMPOSITING_MODE set by the user decides, whatever was found.
      {{Found::renderer, "llvmpipe"}, true, Compositing::webkit_default},
      {{Found::none, ""}, true, Compositing::webkit_default},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compositing_for(c.renderer, c.user_chose), c.wanted) << c.renderer.name;
  }
}

// The first case offers both the KHR and the EXT extension, and the KHR one wins. Names must match
// as whole words: EGL_KHR_platform_x11_screen contains EGL_KHR_platform_x11 but does not count as
// it.
TEST(CompositingChoice, TheX11DisplayIsAskedForOnlyAsX11) {
  const struct {
    // May be null, which must give the same answer as an empty list: no call.
    const char* client_extensions;
    X11DisplayCall wanted;
  } cases[] = {
      {"EGL_EXT_client_extensions EGL_EXT_platform_base EGL_KHR_platform_x11 EGL_EXT_platform_x11",
       X11DisplayCall::platform},
      {"EGL_EXT_platform_base EGL_EXT_platform_x11", X11DisplayCall::platform_ext},
      // The extension call needs its base extension.
      {"EGL_EXT_platform_x11", X11DisplayCall::none},
      // Other platforms alone, names that only begin alike, no client extensions at all.
      {"EGL_EXT_platform_base EGL_KHR_platform_wayland EGL_MESA_platform_surfaceless",
       X11DisplayCall::none},
      {"EGL_EXT_platform_base EGL_KHR_platform_x11_screen EGL_EXT_platform_x11_extra",
       X11DisplayCall::none},
      {"", X11DisplayCall::none},
      {nullptr, X11DisplayCall::none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(x11_display_call(c.client_extensions), c.wanted)
        << (c.client_extensions ? c.client_extensions : "(none)");
  }
}

}  // namespace
}  // namespace fq::platform
