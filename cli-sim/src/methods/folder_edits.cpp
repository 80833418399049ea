/*
 * Applies a list of edit operations to the texts of an app folder and reports each change as a
 * plan. edit_project reads the texts once, sends each operation to the function for its kind, and
 * these change the texts in memory while recording changes, touched files and errors in a shared
 * Plan. Files are written only after all operations have run, and only when the input asks for it.
 * Contact details are masked before they enter the plan.
 */
#include "methods/folder_edits.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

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
  // Nothing there and a JSON null look the same in a plan: both show as null.
  if (value == nullptr || value->is_null()) return nullptr;
  return value->is_string() ? *value : json(compact(*value));
}

// The first character, then dots; an e-mail keeps its domain so the owner knows which it is.
std::string mask(const std::string& text) {
  if (text.empty()) return text;
  const std::size_t at = text.find('@');
  // The number of dots is fixed, so the length of the hidden part does not show: "+4930" becomes
  // "+•••".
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

// Collects what the edits do, grouped by file. The edit functions fill it, say_plan prints it,
// write_touched uses it to choose the files, and edit_project finally moves its lists into the
// result.
class Plan {
 public:
  explicit Plan(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // One entry per accepted edit as {what, from, to}, so two edits of the same field give two
  // entries.
  json changes = json::array();
  json issues = json::array();
  // One entry per file, however many edits touch it; "rel" is the key that touch and touches look
  // for.
  json files = json::array();
  // Kept level with the issues by error(), which adds to both.
  int errors = 0;

  void touch(const std::string& rel, const std::string& line, bool masked) {
    // A file already listed only gains a diff line, so three edits to one listing give one entry
    // with three lines; "created" and "masked" stay as the first edit set them.
    for (auto& file : files) {
      if (file["rel"] == rel) {
        file["diff"].push_back(line);
        return;
      }
    }
    std::error_code error;
    // "created" is read from the disk, so edits have to be planned before any file is written, or
    // a new file would look like an old one.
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

  // Records the problem and returns normally, so the caller must return by itself to skip the
  // edit.
  void error(const std::string& where, const std::string& msg) {
    issues.push_back({{"level", "error"}, {"where", where}, {"msg", msg}});
    ++errors;
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace

// Gives null when there is no contact. Every string field is masked, including ones that cannot be
// edited here, and fields of other types are left out.
json masked_contact(const FolderTexts& texts) {
  if (texts.contact.empty()) return nullptr;
  json masked = json::object();
  for (const auto& [field, value] : texts.contact.items()) {
    if (value.is_string()) masked[field] = mask(value.get<std::string>());
  }
  return masked;
}

namespace {

// What every kind of edit works on: the folder, its texts as they will be written, and the plan
// the owner checks before saving.
struct FolderEdit {
  const AppFolder& folder;
  // Shared by all operations of a run, so a later edit sees the earlier ones: after "A" to "B", a
  // second edit of that field to "C" shows "B" as its "from".
  FolderTexts& texts;
  Plan& plan;
};

// One kind of edit: checks the operation, notes the change in the plan and makes it in the texts;
// an operation it cannot make is an error of the plan and changes nothing.
using EditKind = void (*)(const json& op, const json& value, FolderEdit& edit);

void edit_listing(const json& op, const json& value, FolderEdit& edit) {
  const std::string store = text_or_empty(op, "store");
  const std::string lang = text_or_empty(op, "lang");
  const std::string field = text_or_empty(op, "field");
  // The value has to be a string, so an operation without one is refused; an empty string is
  // accepted and blanks the text.
  if (!is_listing_store(store) || lang.empty() || field.empty() || !value.is_string()) {
    edit.plan.error("listing",
                    "a listing edit names the store, the language, the field and a text");
    return;
  }
  json& by_language = store == "play" ? edit.texts.play : edit.texts.apple;
  // Indexing by language below needs an object, since the JSON library throws on a list or a plain
  // value.
  if (!by_language.is_object()) by_language = json::object();
  // Recorded before the assignment at the end, because "from" has to be the old text.
  edit.plan.changes.push_back({{"what", store + " " + lang + " " + field},
                               {"from", shown(member(object_member(by_language, lang), field))},
                               {"to", shown(&value)}});
  edit.plan.touch(store == "play" ? kPlayListingFile : kAppleListingFile,
                  "+ [" + lang + "] " + field + ": " + compact(value), false);
  by_language[lang][field] = value;
}

void edit_config(const json& op, const json& value, FolderEdit& edit) {
  const std::string path = text_or_empty(op, "path");
  const auto steps = parse_config_path(path);
  if (!steps) {
    edit.plan.error(path, "not a config path");
    return;
  }
  // Checked before the texts are changed or the file is touched, so write_touched never writes
  // JSON over a config that is code.
  if (edit.folder.config_file != kJsonConfig) {
    edit.plan.error(path, "only a ferroquill.config.json can be edited here");
    return;
  }
  json& config = edit.texts.config;
  const bool remove = bool_member(op, "remove").value_or(false);
  // Copied out before the change, because set_at_path and remove_at_path alter the value it is
  // read from.
  const json before = shown(value_at_path(config, *steps));
  if (remove) {
    remove_at_path(config, *steps);
  } else if (!set_at_path(config, *steps, value)) {
    edit.plan.error(path, "no such list element in the config");
    return;
  }
  edit.plan.changes.push_back(
      {{"what", path}, {"from", before}, {"to", remove ? json(nullptr) : shown(&value)}});
  // Setting a.b to 3 gives "+ a.b: 3"; a removal gives "- a.b" and shows no value.
  edit.plan.touch(edit.folder.config_file,
                  (remove ? "- " : "+ ") + path + (remove ? "" : ": " + compact(value)), false);
}

void edit_contact(const json& op, const json& value, FolderEdit& edit) {
  const std::string field = text_or_empty(op, "field");
  if (!is_contact_field(field) || !(value.is_string() || value.is_null())) {
    edit.plan.error("contact", field + " is not a contact field");
    return;
  }
  json& contact = edit.texts.contact;
  // Null and an empty string mean the same here: both remove the field, and the plan shows null as
  // "to".
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  edit.plan.changes.push_back({{"what", "contact " + field},
                               {"from", shown(member(contact, field)).is_null()
                                            ? json(nullptr)
                                            : json(mask(text_or_empty(contact, field)))},
                               {"to", text.empty() ? json(nullptr) : json(mask(text))}});
  // The diff line names the field without its value, even a masked one; the masked texts appear
  // only in the changes.
  edit.plan.touch(kContactFile, "~ " + field, true);
  if (text.empty()) {
    contact.erase(field);
  } else {
    contact[field] = text;
  }
}

void edit_caption(const json& op, const json& value, FolderEdit& edit) {
  const auto caption = caption_edit(op);
  if (!caption) {
    edit.plan.error("shotsCopy", "not a caption of a scene");
    return;
  }
  json& captions = edit.texts.captions;
  if (!captions.is_object()) captions = json::object();
  // caption_at points into the captions that set_caption changes below, so the old text is taken
  // first.
  edit.plan.changes.push_back({{"what", caption->what()},
                               {"from", shown(caption_at(captions, *caption))},
                               {"to", shown(&value)}});
  edit.plan.touch(kCaptionsFile, "~ " + caption->what() + ": " + compact(value), false);
  // A null value shows as null in the plan but is stored as an empty string.
  set_caption(captions, *caption, value);
}

// Returns nullptr for an unknown kind. The map is static, so the pointer stays valid after the
// call.
const EditKind* edit_kind(const std::string& kind) {
  static const std::map<std::string, EditKind, std::less<>> kKinds = {
      {"config", edit_config},
      {"contact", edit_contact},
      {"listing", edit_listing},
      {"shotsCopy", edit_caption},
  };
  const auto found = kKinds.find(kind);
  return found == kKinds.end() ? nullptr : &found->second;
}

// The plan in the run's output: the count, then each edit on a line of its own under its file,
// as the owner checks them before saving; every error blocks the write.
void say_plan(const Plan& plan, EffectOutcome& out) {
  // The counts come from the plan's lists, so refused operations are not among the changes; they
  // end up as blockers below.
  const auto change_count = static_cast<std::int64_t>(plan.changes.size());
  const auto file_count = static_cast<std::int64_t>(plan.files.size());
  out.say("local", counted(change_count, "change", "changes") + " in " +
                       counted(file_count, "file", "files"));
  for (const auto& file : plan.files) {
    for (const auto& line : file["diff"]) {
      out.say("local", file["rel"].get<std::string>() + ": " + line.get<std::string>());
    }
  }
  for (const auto& issue : plan.issues) out.blockers.push_back(compact(issue["msg"]));
}

// Writes each file the plan touched, whole, from the edited texts.
void write_touched(const AppFolder& folder, const FolderTexts& texts, const Plan& plan,
                   EffectOutcome& out) {
  using FileText = std::string (*)(const FolderTexts&);
  // Pairs each file with the function that makes its whole text. The functions capture nothing,
  // which lets them be plain pointers, and each gets the texts as an argument.
  const std::array<std::pair<std::string, FileText>, 5> written = {{
      {folder.config_file, [](const FolderTexts& t) { return t.config.dump(2) + "\n"; }},
      {kPlayListingFile, [](const FolderTexts& t) { return listing_file_text("play", t.play); }},
      {kAppleListingFile, [](const FolderTexts& t) { return listing_file_text("apple", t.apple); }},
      {kContactFile, [](const FolderTexts& t) { return t.contact.dump(2) + "\n"; }},
      {kCaptionsFile, [](const FolderTexts& t) { return t.captions.dump(2) + "\n"; }},
  }};
  for (const auto& [rel, text_of] : written) {
    // The text is built only for touched files, so the others are not rewritten or reformatted.
    if (plan.touches(rel)) replace_folder_file(folder.path, rel, text_of(texts));
  }
  // Reported after the loop, so these lines appear once every replacement has returned.
  for (const auto& file : plan.files) out.say("write", "wrote " + file["rel"].get<std::string>());
}

}  // namespace

EffectOutcome edit_project(const EffectInput& input, nlohmann::json& /*app*/) {
  EffectOutcome out;
  // The folder is optional in the target and is dereferenced below, so a target without one has to
  // end here.
  if (!input.view.target.folder) {
    out.error = "project.edit works on an app folder";
    return out;
  }
  // With exceptions turned off, malformed text gives a discarded value. That is not an array, so
  // bad JSON and JSON of the wrong shape end in the same error.
  const json ops = json::parse(text_or_empty(input.args, "ops"), nullptr, false);
  if (!ops.is_array()) {
    out.error = "ops: a JSON list of edit operations";
    return out;
  }
  const AppFolder& folder = *input.view.target.folder;
  FolderTexts texts = read_folder_texts(input.view);
  Plan plan(folder.path);
  // Only refers to the three objects above, which live until the function returns.
  FolderEdit edit{folder, texts, plan};
  for (const auto& op : ops) {
    const std::string kind = text_or_empty(op, "kind");
    // The contains check is needed because op is const, and [] on a const object must not be used
    // with a missing key.
    const json value = op.contains("value") ? op["value"] : json(nullptr);
    if (const EditKind* apply = edit_kind(kind)) {
      (*apply)(op, value, edit);
    } else {
      // An unknown kind becomes an error of the plan and the loop goes on, so one run reports the
      // problems of all operations.
      plan.error(kind, "not a kind of edit: config, listing, contact or shotsCopy");
    }
  }
  say_plan(plan, out);
  if (input.apply) write_touched(folder, texts, plan, out);
  // The lists are moved out, so this has to stay behind say_plan and write_touched, which still
  // read them.
  out.data = {{"changes", std::move(plan.changes)},
              {"issues", std::move(plan.issues)},
              {"files", std::move(plan.files)},
              {"errors", plan.errors}};
  return out;
}

}  // namespace fq::clisim
