#include "platform/compositing_choice.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace fq::platform {

bool is_software_renderer(std::string_view renderer) {
  std::string lower(renderer);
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
    case GlRenderer::Found::unknown:
      break;
  }
  return Compositing::webkit_default;
}

}  // namespace fq::platform
