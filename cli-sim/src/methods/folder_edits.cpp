#include "methods/folder_edits.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rpc/json_access.hpp"

namespace fq::clisim {
namespace {

constexpr std::array<const char*, 4> kContactFields = {"firstName", "lastName", "phone", "email"};
// The stand-in reads and writes JSON configs only; a TypeScript or JavaScript config is code.
constexpr const char* kJsonConfig = "ferroquill.config.json";

// Dotted member names only; list positions and selectors are refused rather than guessed.
std::optional<std::vector<std::string>> path_names(const std::string& path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = path.find('.', start);
    std::string name =
        path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (name.empty() || name.find_first_of("[]") != std::string::npos) return std::nullopt;
    names.push_back(std::move(name));
    if (dot == std::string::npos) return names;
    start = dot + 1;
  }
}

const json* value_at(const json& config, const std::vector<std::string>& names) {
  const json* here = &config;
  for (const auto& name : names) {
    here = member(*here, name);
    if (here == nullptr) return nullptr;
  }
  return here;
}

void set_at(json& config, const std::vector<std::string>& names, const json& value) {
  json* here = &config;
  for (const auto& name : names) {
    if (!here->is_object()) *here = json::object();
    here = &(*here)[name];
  }
  *here = value;
}

void remove_at(json& config, const std::vector<std::string>& names) {
  json* here = &config;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    if (!here->is_object() || !here->contains(names[i])) return;
    here = &(*here)[names[i]];
  }
  if (here->is_object()) here->erase(names.back());
}

// Plans show texts: a string as it is, anything else as compact JSON.
json shown(const json* value) {
  if (value == nullptr || value->is_null()) return nullptr;
  return value->is_string() ? *value : json(compact(*value));
}

// The first character, then dots; an e-mail keeps its domain so the owner knows which it is.
std::string mask(const std::string& text) {
  if (text.empty()) return text;
  const std::size_t at = text.find('@');
  return text.substr(0, 1) + "•••" + (at == std::string::npos ? "" : text.substr(at));
}

bool is_contact_field(const std::string& field) {
  for (const char* known : kContactFields) {
    if (field == known) return true;
  }
  return false;
}

bool is_listing_store(const std::string& store) {
  return store == "play" || store == "apple";
}

// A caption field, or one line of a caption title when the op names a line.
void set_caption(json& captions, const json& op, const json& value) {
  json& scene = captions[text_or_empty(op, "lang")][text_or_empty(op, "scene")];
  const std::string field = text_or_empty(op, "field");
  const json* line = member(op, "line");
  if (line == nullptr || !line->is_number_unsigned()) {
    scene[field] = value;
    return;
  }
  json& lines = scene[field];
  if (!lines.is_array()) lines = json::array();
  const auto at = line->get<std::size_t>();
  while (lines.size() <= at) lines.push_back("");
  lines[at] = value;
}

class Plan {
 public:
  explicit Plan(std::filesystem::path folder) : folder_(std::move(folder)) {}

  json changes = json::array();
  json issues = json::array();
  json files = json::array();
  int errors = 0;

  void touch(const std::string& rel, const std::string& line, bool masked) {
    for (auto& file : files) {
      if (file["rel"] == rel) {
        file["diff"].push_back(line);
        return;
      }
    }
    std::error_code error;
    files.push_back({{"rel", rel},
                     {"created", !std::filesystem::exists(folder_ / rel, error)},
                     {"masked", masked},
                     {"diff", json::array({line})}});
  }

  bool touches(const std::string& rel) const {
    for (const auto& file : files) {
      if (file["rel"] == rel) return true;
    }
    return false;
  }

  void error(const std::string& where, const std::string& msg) {
    issues.push_back({{"level", "error"}, {"where", where}, {"msg", msg}});
    ++errors;
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace

json masked_contact(const FolderTexts& texts) {
  if (texts.contact.empty()) return nullptr;
  json masked = json::object();
  for (const auto& [field, value] : texts.contact.items()) {
    if (value.is_string()) masked[field] = mask(value.get<std::string>());
  }
  return masked;
}

EffectOutcome edit_project(const EffectInput& input, nlohmann::json& /*app*/) {
  EffectOutcome out;
  if (!input.view.target.folder) {
    out.error = "project.edit works on an app folder";
    return out;
  }
  const json ops = json::parse(text_or_empty(input.args, "ops"), nullptr, false);
  if (!ops.is_array()) {
    out.error = "ops: a JSON list of edit operations";
    return out;
  }
  const AppFolder& folder = *input.view.target.folder;
  FolderTexts texts = read_folder_texts(input.view);
  Plan plan(folder.path);
  for (const auto& op : ops) {
    const std::string kind = text_or_empty(op, "kind");
    const json value = op.contains("value") ? op["value"] : json(nullptr);
    if (kind == "listing") {
      const std::string store = text_or_empty(op, "store");
      const std::string lang = text_or_empty(op, "lang");
      const std::string field = text_or_empty(op, "field");
      if (!is_listing_store(store) || lang.empty() || field.empty() || !value.is_string()) {
        plan.error("listing", "a listing edit names the store, the language, the field and a text");
        continue;
      }
      json& by_language = store == "play" ? texts.play : texts.apple;
      if (!by_language.is_object()) by_language = json::object();
      plan.changes.push_back({{"what", store + " " + lang + " " + field},
                              {"from", shown(member(object_member(by_language, lang), field))},
                              {"to", shown(&value)}});
      plan.touch(store == "play" ? kPlayListingFile : kAppleListingFile,
                 "+ [" + lang + "] " + field + ": " + compact(value), false);
      by_language[lang][field] = value;
    } else if (kind == "config") {
      const std::string path = text_or_empty(op, "path");
      const auto names = path_names(path);
      if (!names) {
        plan.error(path, "not a dotted config path");
        continue;
      }
      if (folder.config_file != kJsonConfig) {
        plan.error(path, "only a ferroquill.config.json can be edited here");
        continue;
      }
      const bool remove = bool_member(op, "remove").value_or(false);
      plan.changes.push_back({{"what", path},
                              {"from", shown(value_at(texts.config, *names))},
                              {"to", remove ? json(nullptr) : shown(&value)}});
      plan.touch(folder.config_file,
                 (remove ? "- " : "+ ") + path + (remove ? "" : ": " + compact(value)), false);
      if (remove) {
        remove_at(texts.config, *names);
      } else {
        set_at(texts.config, *names, value);
      }
    } else if (kind == "contact") {
      const std::string field = text_or_empty(op, "field");
      if (!is_contact_field(field) || !(value.is_string() || value.is_null())) {
        plan.error("contact", field + " is not a contact field");
        continue;
      }
      const std::string text = value.is_string() ? value.get<std::string>() : "";
      plan.changes.push_back({{"what", "contact " + field},
                              {"from", shown(member(texts.contact, field)).is_null()
                                           ? json(nullptr)
                                           : json(mask(text_or_empty(texts.contact, field)))},
                              {"to", text.empty() ? json(nullptr) : json(mask(text))}});
      plan.touch(kContactFile, "~ " + field, true);
      if (text.empty()) {
        texts.contact.erase(field);
      } else {
        texts.contact[field] = text;
      }
    } else if (kind == "shotsCopy") {
      const std::string where = text_or_empty(op, "lang") + " " + text_or_empty(op, "scene");
      if (where == " " || text_or_empty(op, "field").empty()) {
        plan.error("shotsCopy", "a caption edit names the language, the scene and the field");
        continue;
      }
      plan.changes.push_back({{"what", "caption " + where + " " + text_or_empty(op, "field")},
                              {"from", nullptr},
                              {"to", shown(&value)}});
      plan.touch(kCaptionsFile, "~ " + where + " " + text_or_empty(op, "field"), false);
      if (!texts.captions.is_object()) texts.captions = json::object();
      set_caption(texts.captions, op, value);
    } else {
      plan.error(kind, "not a kind of edit: config, listing, contact or shotsCopy");
    }
  }
  out.say("local", std::to_string(plan.changes.size()) + " changes in " +
                       std::to_string(plan.files.size()) + " files");
  for (const auto& issue : plan.issues) out.blockers.push_back(compact(issue["msg"]));
  if (input.apply) {
    if (plan.touches(folder.config_file)) {
      replace_folder_file(folder.path, folder.config_file, texts.config.dump(2) + "\n");
    }
    if (plan.touches(kPlayListingFile)) {
      replace_folder_file(folder.path, kPlayListingFile, listing_file_text("play", texts.play));
    }
    if (plan.touches(kAppleListingFile)) {
      replace_folder_file(folder.path, kAppleListingFile, listing_file_text("apple", texts.apple));
    }
    if (plan.touches(kContactFile)) {
      replace_folder_file(folder.path, kContactFile, texts.contact.dump(2) + "\n");
    }
    if (plan.touches(kCaptionsFile)) {
      replace_folder_file(folder.path, kCaptionsFile, texts.captions.dump(2) + "\n");
    }
    for (const auto& file : plan.files) out.say("write", "wrote " + file["rel"].get<std::string>());
  }
  out.data = {{"changes", std::move(plan.changes)},
              {"issues", std::move(plan.issues)},
              {"files", std::move(plan.files)},
              {"errors", plan.errors}};
  return out;
}

}  // namespace fq::clisim
