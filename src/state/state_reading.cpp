#include "state/state_reading.hpp"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "state/record_reader.hpp"
#include "state/state_json.hpp"
#include "util/json_document.hpp"
#include "util/white_space.hpp"

namespace fq::state {
namespace {

// "version" when it is a whole number of 0 or more (capped to 32 bits); anything else was
// written before the member existed.
std::uint32_t format_number(const nlohmann::json& object) {
  constexpr std::uint32_t kUnnumbered = 1;
  const auto version = object.find("version");
  if (version == object.end()) return kUnnumbered;
  std::uint64_t number = 0;
  if (version->is_number_unsigned()) {
    number = version->get<std::uint64_t>();
  } else if (version->is_number_integer() && version->get<std::int64_t>() >= 0) {
    number = static_cast<std::uint64_t>(version->get<std::int64_t>());  // "-0"
  } else {
    return kUnnumbered;
  }
  return static_cast<std::uint32_t>(
      std::min<std::uint64_t>(number, std::numeric_limits<std::uint32_t>::max()));
}

bool is_object_like(const nlohmann::json& value) {
  return value.is_object() || util::repeated_member(value).has_value();
}

// Formats 0 and 1 could hold anything in place of the two records and the lists: such a record
// becomes an empty object, which reads as the defaults, and such a list is left out, which reads
// as empty (the migration's backup keeps the original). The accounts' `studio` needs no
// conversion: its reader already takes what is missing as none.
void convert_old_format(nlohmann::json& object) {
  for (const char* name : {"overrides", "settings"}) {
    const auto member = object.find(name);
    if (member == object.end() || !is_object_like(*member)) object[name] = nlohmann::json::object();
  }
  for (const char* name : {"projects", "accounts", "studios", "menuPins"}) {
    const auto member = object.find(name);
    if (member != object.end() && !member->is_array()) object.erase(member);
  }
}

template <class Read>
auto read_list(const nlohmann::json& object, const char* name, Read read,
               std::vector<std::string>& warnings) {
  using Element = std::invoke_result_t<Read, const nlohmann::json&, const std::string&>;
  std::vector<Element> elements;
  const auto list = object.find(name);
  if (list == object.end() || list->is_null()) return elements;
  if (!list->is_array()) {
    // Its records are lost at the next save: worth a warning, and with it a copy of the file.
    warnings.push_back(std::string(name) + " dropped: not a list");
    return elements;
  }
  elements.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    try {
      elements.push_back(read((*list)[i], std::string()));
    } catch (const ReadError& error) {
      warnings.push_back(std::string(name) + "[" + std::to_string(i) +
                         "] dropped: " + error.what());
    }
  }
  return elements;
}

template <class Read>
auto read_record(const nlohmann::json& object, const char* name, Read read,
                 std::vector<std::string>& warnings) {
  using Record = std::invoke_result_t<Read, const nlohmann::json&, const std::string&>;
  const auto member = object.find(name);
  if (member == object.end() || member->is_null()) return Record{};
  try {
    return read(*member, std::string());
  } catch (const ReadError& error) {
    warnings.push_back(std::string(name) + " reset to defaults: " + error.what());
    return Record{};
  }
}

void remove_repeated_projects(std::vector<Project>& projects) {
  std::unordered_set<std::string> seen;
  std::erase_if(projects, [&](const Project& project) { return !seen.insert(project.id).second; });
}

}  // namespace

std::string name_from_path(std::string_view path) {
  std::string_view last;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty() && part != ".") last = part;
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
  }
  if (last.empty() || last == "..") return "App";
  return std::string(last);
}

StateReading parse_saved_state(nlohmann::json object) {
  StateReading reading;
  reading.format = format_number(object);
  if (reading.format < kStateFormat) convert_old_format(object);

  SavedState& state = reading.state;
  std::vector<std::string>& warnings = reading.warnings;
  state.projects = read_list(object, "projects", read_project, warnings);
  state.accounts = read_list(object, "accounts", read_account, warnings);
  state.studios = read_list(object, "studios", read_studio, warnings);
  state.overrides = read_record(object, "overrides", read_overrides, warnings);
  state.settings = read_record(object, "settings", read_settings, warnings);
  state.menu_pins = read_list(object, "menuPins", read_pin, warnings);

  remove_repeated_projects(state.projects);
  for (Project& project : state.projects) {
    if (util::is_blank(project.name)) project.name = name_from_path(project.path);
  }
  state.version = std::max(reading.format, kStateFormat);
  return reading;
}

std::optional<StateReading> read_state_text(std::string_view text) {
  std::optional<util::JsonDocument> document = util::parse_json_document(text);
  if (!document || !document->value.is_object()) return std::nullopt;
  StateReading reading = parse_saved_state(std::move(document->value));
  std::vector<std::string> warnings;
  for (const std::string& name : document->repeated_root_members) {
    warnings.push_back("member `" + name + "` given twice: the last one was read");
  }
  warnings.insert(warnings.end(), reading.warnings.begin(), reading.warnings.end());
  reading.warnings = std::move(warnings);
  return reading;
}

}  // namespace fq::state
