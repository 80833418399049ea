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

// Mesa's renderers that draw on the processor.
bool is_software_renderer(std::string_view renderer);

// Compositing on a renderer that draws on the processor costs the program about half its memory
// and makes the first paint later, with nothing smoother to show for it; on a GPU it keeps
// scrolling smooth. A user who set WEBKIT_DISABLE_COMPOSITING_MODE decides alone.
Compositing compositing_for(const GlRenderer& renderer, bool user_chose_compositing_mode);

}  // namespace fq::platform
