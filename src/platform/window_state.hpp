#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "util/file_io.hpp"

namespace fq::platform {

// Geometry a window gets back at its next creation (visibility is never kept).
struct WindowGeometry {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool maximized = false;
  bool decorations = true;
  bool fullscreen = false;
  bool operator==(const WindowGeometry&) const = default;
};

using WindowStates = std::map<std::string, WindowGeometry>;

// Menu panels are placed afresh each time; every other window keeps its geometry.
bool tracks_window_state(std::string_view label);

// The file in the data folder that keeps the windows' geometry.
inline constexpr std::string_view kWindowStateFileName = ".window-state.json";

// A damaged or missing file, or a damaged entry, reads as no geometry.
WindowStates load_window_states(const std::filesystem::path& file);
[[nodiscard]] util::ErrorText save_window_states(const std::filesystem::path& file,
                                                 const WindowStates& states);

}  // namespace fq::platform
