#include "platform/window_state.hpp"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "config/window_labels.hpp"

namespace fq::platform {
namespace {

template <class Int>
bool read_integer(const nlohmann::json& record, const char* name, Int& out) {
  const auto member = record.find(name);
  if (member == record.end() || !member->is_number_integer()) return false;
  const auto value = member->get<std::int64_t>();
  if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
    return false;
  }
  out = static_cast<Int>(value);
  return true;
}

bool read_flag(const nlohmann::json& record, const char* name, bool& out) {
  const auto member = record.find(name);
  if (member == record.end() || !member->is_boolean()) return false;
  out = member->get<bool>();
  return true;
}

}  // namespace

bool tracks_window_state(std::string_view label) {
  return !label.starts_with(config::kMenuWindowPrefix);
}

WindowStates load_window_states(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const auto document = nlohmann::json::parse(in, nullptr, false);
  WindowStates states;
  if (!document.is_object()) return states;
  for (const auto& [label, record] : document.items()) {
    WindowGeometry geometry;
    if (record.is_object() && tracks_window_state(label) && read_integer(record, "x", geometry.x) &&
        read_integer(record, "y", geometry.y) && read_integer(record, "width", geometry.width) &&
        read_integer(record, "height", geometry.height) &&
        read_flag(record, "maximized", geometry.maximized) &&
        read_flag(record, "decorations", geometry.decorations) &&
        read_flag(record, "fullscreen", geometry.fullscreen)) {
      states.emplace(label, geometry);
    }
  }
  return states;
}

util::ErrorText save_window_states(const std::filesystem::path& file, const WindowStates& states) {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [label, geometry] : states) {
    if (!tracks_window_state(label)) continue;
    document[label] = {{"x", geometry.x},
                       {"y", geometry.y},
                       {"width", geometry.width},
                       {"height", geometry.height},
                       {"maximized", geometry.maximized},
                       {"decorations", geometry.decorations},
                       {"fullscreen", geometry.fullscreen}};
  }
  return util::write_file_atomic(file, document.dump(2) + "\n", 0600);
}

}  // namespace fq::platform
