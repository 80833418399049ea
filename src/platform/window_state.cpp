/*
 * Converts window geometry between a map keyed by window label and a JSON object with one record
 * per label. Loading is strict per record and lenient per file: a bad record is dropped alone,
 * while a file that yields no object gives an empty map. Both directions skip labels that
 * tracks_window_state refuses.
 */
#include "platform/window_state.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "config/window_labels.hpp"
#include "util/file_io.hpp"
#include "util/json_depth.hpp"

namespace fq::platform {
namespace {

// A few records per window; anything larger is not ours.
constexpr std::size_t kMaxWindowStateBytes = 1024 * 1024;

// Reads through 64 bits so that the range of either field type can be checked before narrowing: a
// width of -1 is refused instead of becoming 4294967295. `out` is untouched on failure.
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

// Takes JSON true or false only; 0 and 1 are refused.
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
  const util::FileBytes text =
      util::read_bounded_file(file, kMaxWindowStateBytes, util::Links::refuse);
  const auto document = text.bytes ? util::parse_json_or_discarded(*text.bytes) : nlohmann::json();
  WindowStates states;
  // No bytes leave a null document, and text that does not parse is no object either, so both end
  // here.
  if (!document.is_object()) return states;
  for (const auto& [label, record] : document.items()) {
    WindowGeometry geometry;
    // The chain fills `geometry` piece by piece, but it is stored only when all seven members were
    // read, so no half-read record gets out.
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
  // Starts as an object so that an empty map is written as "{}", not "null".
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
