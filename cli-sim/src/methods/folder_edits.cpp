#include "methods/folder_edits.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "methods/captions.hpp"
#include "methods/config_path.hpp"
#include "methods/counted.hpp"
#include "rpc/json_access.hpp"

namespace fq::clisim {
namespace {

constexpr std::array<const char*, 4> kContactFields = {"firstName", "lastName", "phone", "email"};
// The stand-in reads and writes JSON configs only; a TypeScript or JavaScript config is code.
constexpr const char* kJsonConfig = "ferroquill.config.json";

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
      const auto steps = parse_config_path(path);
      if (!steps) {
        plan.error(path, "not a config path");
        continue;
      }
      if (folder.config_file != kJsonConfig) {
        plan.error(path, "only a ferroquill.config.json can be edited here");
        continue;
      }
      const bool remove = bool_member(op, "remove").value_or(false);
      const json before = shown(value_at_path(texts.config, *steps));
      if (remove) {
        remove_at_path(texts.config, *steps);
      } else if (!set_at_path(texts.config, *steps, value)) {
        plan.error(path, "no such list element in the config");
        continue;
      }
      plan.changes.push_back(
          {{"what", path}, {"from", before}, {"to", remove ? json(nullptr) : shown(&value)}});
      plan.touch(folder.config_file,
                 (remove ? "- " : "+ ") + path + (remove ? "" : ": " + compact(value)), false);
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
      const auto caption = caption_edit(op);
      if (!caption) {
        plan.error("shotsCopy", "not a caption of a scene");
        continue;
      }
      if (!texts.captions.is_object()) texts.captions = json::object();
      plan.changes.push_back({{"what", caption->what()},
                              {"from", shown(caption_at(texts.captions, *caption))},
                              {"to", shown(&value)}});
      plan.touch(kCaptionsFile, "~ " + caption->what() + ": " + compact(value), false);
      set_caption(texts.captions, *caption, value);
    } else {
      plan.error(kind, "not a kind of edit: config, listing, contact or shotsCopy");
    }
  }
  const auto change_count = static_cast<std::int64_t>(plan.changes.size());
  const auto file_count = static_cast<std::int64_t>(plan.files.size());
  out.say("local", counted(change_count, "change", "changes") + " in " +
                       counted(file_count, "file", "files"));
  // Each edit on a line of its own, under its file, as the owner checks them before saving.
  for (const auto& file : plan.files) {
    for (const auto& line : file["diff"]) {
      out.say("local", file["rel"].get<std::string>() + ": " + line.get<std::string>());
    }
  }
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
