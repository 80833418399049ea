#include "methods/folder_edits.hpp"

#include <array>
#include <string>

#include "methods/config_paths.hpp"
#include "rpc/json_access.hpp"

namespace fq::clisim {
namespace {

constexpr const char* kContactFile = ".ferroquill/contact.json";
constexpr std::array<const char*, 4> kContactFields = {"firstName", "lastName", "phone", "email"};

std::string folder_key(const AppView& view) {
  return view.target.folder ? view.target.folder->path.lexically_normal().string() : std::string();
}

const json* saved_edits(const AppView& view, const json& app) {
  const json* edits = member(app, "folderEdits");
  return edits == nullptr ? nullptr : member(*edits, folder_key(view));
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

json contact_of(const AppView& view, const json& app) {
  const json* edits = saved_edits(view, app);
  const json* contact = edits == nullptr ? nullptr : member(*edits, "contact");
  return contact != nullptr && contact->is_object() ? *contact : json::object();
}

class Plan {
 public:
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
    files.push_back(
        {{"rel", rel}, {"created", false}, {"masked", masked}, {"diff", json::array({line})}});
  }

  void error(const std::string& where, const std::string& msg) {
    issues.push_back({{"level", "error"}, {"where", where}, {"msg", msg}});
    ++errors;
  }
};

}  // namespace

json edited_config(const AppView& view, const json& app) {
  const json* edits = saved_edits(view, app);
  const json* config = edits == nullptr ? nullptr : member(*edits, "config");
  if (config != nullptr) return *config;
  return view.target.folder ? view.target.folder->config : json::object();
}

json masked_contact(const AppView& view, const json& app) {
  const json contact = contact_of(view, app);
  if (contact.empty()) return nullptr;
  json masked = json::object();
  for (const auto& [field, value] : contact.items()) {
    if (value.is_string()) masked[field] = mask(value.get<std::string>());
  }
  return masked;
}

EffectOutcome edit_project(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  const json ops = json::parse(text_or_empty(input.args, "ops"), nullptr, false);
  if (!ops.is_array()) {
    out.error = "ops: a JSON list of edit operations";
    return out;
  }
  const std::string config_file =
      input.view.target.folder ? input.view.target.folder->config_file : "config";
  json config = edited_config(input.view, app);
  json contact = contact_of(input.view, app);
  Plan plan;
  for (const auto& op : ops) {
    const std::string kind = text_or_empty(op, "kind");
    const json value = op.contains("value") ? op["value"] : json(nullptr);
    if (kind == "listing") {
      const std::string store = text_or_empty(op, "store");
      const std::string lang = text_or_empty(op, "lang");
      const std::string field = text_or_empty(op, "field");
      const json before = object_member(object_member(object_member(app, "listings"), store), lang);
      plan.changes.push_back({{"what", store + " " + lang + " " + field},
                              {"from", shown(member(before, field))},
                              {"to", shown(&value)}});
      plan.touch(store == "play" ? "store/listing.md" : "store/appstore.md",
                 "+ [" + lang + "] " + field + ": " + compact(value), false);
      if (input.apply && app.is_object() && value.is_string() && !store.empty() && !lang.empty()) {
        app["listings"][store][lang][field] = value;
      }
    } else if (kind == "config") {
      const std::string path = text_or_empty(op, "path");
      const auto steps = parse_config_path(path);
      if (!steps) {
        plan.error(path, "not a config path");
        continue;
      }
      const bool remove = bool_member(op, "remove").value_or(false);
      const json from = shown(value_at(config, *steps));
      if (remove) {
        remove_at(config, *steps);
      } else if (!set_at(config, *steps, value)) {
        plan.error(path, "no such list element in the config");
        continue;
      }
      plan.changes.push_back(
          {{"what", path}, {"from", from}, {"to", remove ? json(nullptr) : shown(&value)}});
      plan.touch(config_file, (remove ? "- " : "+ ") + path + (remove ? "" : ": " + compact(value)),
                 false);
    } else if (kind == "contact") {
      const std::string field = text_or_empty(op, "field");
      if (!is_contact_field(field) || !(value.is_string() || value.is_null())) {
        plan.error("contact", field + " is not a contact field");
        continue;
      }
      const std::string text = value.is_string() ? value.get<std::string>() : "";
      plan.changes.push_back({{"what", "contact " + field},
                              {"from", shown(member(contact, field)).is_null()
                                           ? json(nullptr)
                                           : json(mask(text_or_empty(contact, field)))},
                              {"to", text.empty() ? json(nullptr) : json(mask(text))}});
      plan.touch(kContactFile, "~ " + field, true);
      if (text.empty()) {
        contact.erase(field);
      } else {
        contact[field] = text;
      }
    } else {
      const std::string field = text_or_empty(op, "field");
      plan.changes.push_back(
          {{"what", kind + " " + field}, {"from", nullptr}, {"to", shown(&value)}});
      plan.touch("store/copy.json", "~ " + field, false);
    }
  }
  out.say("local", std::to_string(plan.changes.size()) + " changes in " +
                       std::to_string(plan.files.size()) + " files");
  for (const auto& issue : plan.issues) out.blockers.push_back(compact(issue["msg"]));
  if (input.apply && app.is_object() && input.view.target.folder) {
    app["folderEdits"][folder_key(input.view)] = {{"config", config}, {"contact", contact}};
  }
  out.data = {{"changes", std::move(plan.changes)},
              {"issues", std::move(plan.issues)},
              {"files", std::move(plan.files)},
              {"errors", plan.errors}};
  return out;
}

}  // namespace fq::clisim
