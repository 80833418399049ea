/*
 * Answers the local read calls on an app folder. Each handler gets its view from folder_view, logs
 * what it reads and returns its data through call.run.succeeded. The listing reads share
 * read_folder_texts, so the check, the raw text and the editor data all show the same mix of
 * folder files and sample texts. The languages and their store codes come from the sample app's
 * listings, while the config decides which stores take part. Images are drawn from the app's name
 * and colour, not loaded from the folder.
 */
#include "methods/folder_reads.hpp"

#include <filesystem>

#include "methods/folder_edits.hpp"
#include "methods/read_engine.hpp"
#include "methods/store_art.hpp"
#include "rpc/json_access.hpp"
#include "store/app_view.hpp"
#include "store/listing_model.hpp"

namespace fq::clisim {
namespace {

// Checks the method's declared scope before a handler goes on; read_listing_text and read_editable
// then dereference the target's folder without a test of their own.
AppView folder_view(Call& call) {
  AppView view = view_app(call);
  require_scope(view, call.declared);
  return view;
}

// {"code": ..., "fields": [{"field", "state", "length", "limit", "required"}]}, counting the
// required fields and those that are fine.
json store_page(const std::string& code, const json& values, std::span<const FieldRule> rules,
                std::size_t& required, std::size_t& fine, json& problems, const std::string& file) {
  // The caller owns the two counters and the problem list and passes the same ones for both
  // stores, so this function adds to them and must not reset them.
  json fields = json::array();
  for (const auto& rule : rules) {
    // A field the texts lack reads as an empty string, so it still gets a row and a state.
    const std::string value = text_or_empty(values, rule.field);
    const std::string state = field_state(rule, value);
    fields.push_back({{"field", rule.field},
                      {"state", state},
                      {"length", code_points(value)},
                      {"limit", rule.limit},
                      {"required", rule.required}});
    // Optional fields are listed with their state but stay out of the completeness count.
    if (rule.required) {
      ++required;
      if (state == "ok") ++fine;
    }
    // Being over the limit is a problem for optional fields too. A finished line reads like
    // "store/listing.md [en-US]: title is missing".
    if (state == "missing" || state == "over") {
      problems.push_back(file + " [" + code + "]: " + rule.field + " is " +
                         (state == "missing" ? "missing" : "over the limit"));
    }
  }
  return {{"code", code}, {"fields", std::move(fields)}};
}

// Makes one entry per store code, not per language: a language "es" with the codes "es-ES" and
// "es-419" gives two entries that share the "language" value.
json entries_for_editor(const json& languages, const json& by_code, const char* store_member) {
  json entries = json::array();
  for (const auto& language : languages) {
    const std::string id = text_or_empty(language, "id");
    json codes = json::array();
    // A language may hold its store code as a single string or as an array of them; both become an
    // array here so that one loop serves both stores.
    if (const json* code = member(language, store_member); code && code->is_string()) {
      codes.push_back(*code);
    } else if (code && code->is_array()) {
      codes = *code;
    }
    for (const auto& code : codes) {
      if (!code.is_string()) continue;
      const json* values = member(by_code, code.get<std::string>());
      // "exists" tells a code with no texts yet from one whose texts are there but blank, as
      // "values" is an object in both cases.
      entries.push_back({{"language", id},
                         {"lang", code},
                         {"values", values ? *values : json::object()},
                         {"exists", values != nullptr},
                         {"codes", json::array({code})}});
    }
  }
  return entries;
}

}  // namespace

nlohmann::json read_reply_drafts(Call& call) {
  const AppView view = folder_view(call);
  call.run.say("local", "reading .ferroquill/replies");
  return call.run.succeeded({{"drafts", array_member(view.app, "drafts")}});
}

// Checks the listing texts of the stores the config names. The completeness of a language spans
// both stores, and a problem in any of them changes the exit code.
nlohmann::json read_listings(Call& call) {
  const AppView view = folder_view(call);
  call.run.say("local", "reading the listing files");
  const json listings = object_member(view.app, "listings");
  const FolderTexts texts = read_folder_texts(view);
  const json& play = texts.play;
  const json& apple = texts.apple;
  // A store takes part when the config names it and there are texts for it; otherwise its pages
  // and its file entry stay null.
  const bool with_play = view.target.names_play && !play.empty();
  const bool with_apple = view.target.names_apple && !apple.empty();
  json problems = json::array();
  json locales = json::array();
  for (const auto& language : array_member(listings, "languages")) {
    std::size_t required = 0;
    std::size_t fine = 0;
    json locale = {{"lang", text_or_empty(language, "id")},
                   {"rtl", bool_member(language, "rtl").value_or(false)},
                   {"play", nullptr},
                   {"apple", nullptr},
                   {"screenshots", nullptr}};
    const json play_codes = array_member(language, "play");
    // Only the first Google Play code of a language is checked here, whereas entries_for_editor
    // lists them all.
    if (with_play && !play_codes.empty() && play_codes[0].is_string()) {
      const std::string code = play_codes[0].get<std::string>();
      locale["play"] = store_page(code, object_member(play, code), play_fields(), required, fine,
                                  problems, kPlayListingFile);
    }
    if (const auto code = text_member(language, "apple"); with_apple && code) {
      locale["apple"] = store_page(*code, object_member(apple, *code), apple_fields(), required,
                                   fine, problems, kAppleListingFile);
    }
    // A language that neither store page covers is left out instead of being shown as zero percent
    // complete.
    if (locale["play"].is_null() && locale["apple"].is_null()) continue;
    // The cast keeps the division from being done in integers: 4 fine fields of 5 required give
    // 0.8, not 0. With no required fields the answer is 0.0, which avoids dividing by zero.
    locale["complete"] = required == 0 ? 0.0 : static_cast<double>(fine) / required;
    locales.push_back(std::move(locale));
  }
  json files = {{"play", with_play ? json(kPlayListingFile) : json(nullptr)},
                {"apple", with_apple ? json(kAppleListingFile) : json(nullptr)}};
  // Finding problems still counts as a successful read with full data; just the second argument
  // turns from 0 to 1.
  return call.run.succeeded(
      {{"files", std::move(files)}, {"locales", std::move(locales)}, {"problems", problems}},
      problems.empty() ? 0 : 1);
}

// The text is rendered anew from the parsed listings, so it can differ in layout from the file on
// disk. For a folder without that file it shows the sample texts, under the path the file would
// have.
nlohmann::json read_listing_text(Call& call) {
  const AppView view = folder_view(call);
  call.run.say("local", "reading the listing files");
  const FolderTexts texts = read_folder_texts(view);
  const std::filesystem::path& folder = view.target.folder->path;
  json data = json::object();
  if (view.target.names_play && texts.play.is_object() && !texts.play.empty()) {
    data["play"] = {{"path", (folder / kPlayListingFile).string()},
                    {"text", listing_file_text("play", texts.play)}};
  }
  if (view.target.names_apple && texts.apple.is_object() && !texts.apple.empty()) {
    data["apple"] = {{"path", (folder / kAppleListingFile).string()},
                     {"text", listing_file_text("apple", texts.apple)}};
  }
  return call.run.succeeded(std::move(data));
}

// Collects what an editor needs in one answer. "play" and "apple" appear only for stores the
// config names, and "shotsCopy" only when there are captions.
nlohmann::json read_editable(Call& call) {
  const AppView view = folder_view(call);
  call.run.say("local", "reading " + view.target.folder->config_file + " and the listing files");
  const json listings = object_member(view.app, "listings");
  const json languages = array_member(listings, "languages");
  std::error_code error;
  // Testing for existence, not for a directory, also accepts a .git that is a file, as in a git
  // worktree. No git command is run, and "uncommitted" is always an empty list.
  const bool repo = std::filesystem::exists(view.target.folder->path / ".git", error);
  const std::string primary = text_or_empty(object_member(view.app, "apple"), "primaryLocale");
  const FolderTexts texts = read_folder_texts(view);
  // The App Store name is taken from the texts of the app's primary locale, so a name saved in the
  // listing file wins over the sample's.
  const std::string apple_name = text_or_empty(object_member(texts.apple, primary), "name");
  json data = {{"config", texts.config},
               {"contact", masked_contact(texts)},
               {"demoAccount", ""},
               {"limits", listing_limits()},
               {"languages", languages},
               {"files",
                {{"config", view.target.folder->config_file},
                 {"contact", kContactFile},
                 {"play", kPlayListingFile},
                 {"apple", kAppleListingFile},
                 {"shotsCopy", kCaptionsFile}}},
               {"git", {{"repo", repo}, {"uncommitted", json::array()}}},
               {"appName", view.target.name},
               {"appleName", apple_name},
               {"allowPlatformMentions", json::array()}};
  if (view.target.names_play) {
    data["play"] = entries_for_editor(languages, texts.play, "play");
  }
  if (view.target.names_apple) {
    data["apple"] = entries_for_editor(languages, texts.apple, "apple");
  }
  if (texts.captions.is_object() && !texts.captions.empty()) data["shotsCopy"] = texts.captions;
  return call.run.succeeded(std::move(data));
}

// The App Store's sizes: its largest iPhone screenshot and its icon.
constexpr ImageSize kScreenshotSize = {1320, 2868};
constexpr int kIconSize = 1024;

// Answers with a drawn picture for the named render. The file is never opened: its path serves to
// look up the size among the stored renders.
nlohmann::json read_render(Call& call) {
  const AppView view = folder_view(call);
  const std::string file = text_or_empty(object_member(call.params(), "args"), "file");
  if (file.empty()) throw ToolFailure("project.render needs a file", 2);
  call.run.say("local", "reading " + file);
  const StoredAnswer renders = stored_answer(view.app, "project.renders", json::object());
  const ImageSize size = stored_size(renders.data, "src", file, kScreenshotSize);
  // The stem of the file is passed to the drawing, so "shots/en/01.png" hands over "01".
  return call.run.succeeded(
      {{"dataUrl", art_image(view.target.name, std::filesystem::path(file).stem().string(),
                             text_or_empty(view.app, "color"), size)}});
}

nlohmann::json read_icon(Call& call) {
  const AppView view = folder_view(call);
  call.run.say("local", "reading the app icon");
  return call.run.succeeded(
      {{"dataUrl", icon_image(view.target.name, text_or_empty(view.app, "color"), kIconSize)}});
}

}  // namespace fq::clisim
