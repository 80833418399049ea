/*
 * Reads an app's fastlane folder and plans the files that would carry its setup over, without
 * writing them. The ids come from the Appfile and the store texts from one small file per field in
 * each locale folder. These feed a JSON config and up to two listing files, and what stays behind
 * goes into the notes. Unreadable or missing texts come back empty, so whether anything was found
 * is decided from the collected results.
 */
#include "methods/fastlane_import.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "methods/counted.hpp"
#include "methods/tool_run.hpp"
#include "store/listing_model.hpp"

namespace fq::clisim {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Larger files are treated as if they had no text, which bounds what one field can bring into the
// plan.
constexpr std::uintmax_t kLargestText = 64 * 1024;

std::string trimmed(std::string text) {
  // For text that is all blanks the search gives npos, so this erases everything; the next line
  // then gets npos + 1, which is 0, and has nothing left to erase.
  text.erase(0, text.find_first_not_of(" \t\r\n"));
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  return text;
}

std::string read_text(const fs::path& path) {
  std::error_code error;
  // If the size cannot be read, file_size returns the largest uintmax_t, which fails the limit
  // too, so that case also gives an empty text.
  if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > kLargestText) return {};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return trimmed(text.str());
}

// The quoted value of the first Appfile line that calls `key` ('app_identifier("com.x")').
std::string appfile_value(const std::string& appfile, const std::string& key) {
  std::istringstream lines(appfile);
  for (std::string line; std::getline(lines, line);) {
    const std::string code = trimmed(line.substr(0, line.find('#')));
    if (!code.starts_with(key)) continue;
    const std::size_t open = code.find_first_of("\"'");
    // A matching line without a complete quoted value is passed over, and a later line with the
    // same key can still supply it.
    if (open == std::string::npos) continue;
    // The closing quote must be the same character as the opening one, so 'a"b' gives a"b.
    const std::size_t close = code.find(code[open], open + 1);
    if (close != std::string::npos) return code.substr(open + 1, close - open - 1);
  }
  return {};
}

// Tells locale folders from their neighbours: "android" holds the Play texts and is excluded by
// name, while "review_information" fails on its length and its underscore.
bool looks_like_locale(const std::string& name) {
  if (name.empty() || name.size() > 10 || name == "android" || name == "default") return false;
  for (const char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) return false;
  }
  return true;
}

// {locale: {field: text}} from one file per field in each locale folder.
json read_metadata(const fs::path& root,
                   const std::vector<std::pair<const char*, const char*>>& map) {
  json by_locale = json::object();
  std::error_code error;
  if (!fs::is_directory(root, error)) return by_locale;
  for (const auto& entry : fs::directory_iterator(root, error)) {
    const std::string locale = entry.path().filename().string();
    if (!entry.is_directory(error) || !looks_like_locale(locale)) continue;
    json fields = json::object();
    // Each mapped field is set even when its file is missing, so a locale folder counts as
    // metadata although all its texts may be empty.
    for (const auto& [file, field] : map) fields[field] = read_text(entry.path() / file);
    by_locale[locale] = std::move(fields);
  }
  return by_locale;
}

std::size_t count_images(const fs::path& root) {
  std::size_t count = 0;
  std::error_code error;
  if (!fs::is_directory(root, error)) return 0;
  // An error ends the walk and keeps the count so far, since the error_code forms do not throw.
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::end(it);
       it.increment(error)) {
    const std::string extension = it->path().extension().string();
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") ++count;
  }
  return count;
}

std::string first_text(const json& by_locale, const char* field) {
  // JSON objects iterate in key order, so "de-DE" is asked before "en-US", and locales with an
  // empty text are skipped.
  for (const auto& [locale, fields] : by_locale.items()) {
    if (fields.contains(field) && !fields[field].get<std::string>().empty()) {
      return fields[field].get<std::string>();
    }
  }
  return {};
}

}  // namespace

FastlaneImport plan_fastlane_import(const std::filesystem::path& folder, const std::string& profile,
                                    const std::string& folder_name) {
  const fs::path fastlane = folder / "fastlane";
  std::error_code error;
  if (!fs::is_directory(fastlane, error)) {
    throw ToolFailure("no fastlane folder in " + folder.string(), 2);
  }
  const std::string appfile = read_text(fastlane / "Appfile");
  const std::string bundle_id = appfile_value(appfile, "app_identifier");
  const std::string package_name = appfile_value(appfile, "package_name");
  const json apple =
      read_metadata(fastlane / "metadata", {{"name.txt", "name"},
                                            {"subtitle.txt", "subtitle"},
                                            {"promotional_text.txt", "promotionalText"},
                                            {"keywords.txt", "keywords"},
                                            {"description.txt", "description"},
                                            {"release_notes.txt", "whatsNew"}});
  const json play =
      read_metadata(fastlane / "metadata" / "android", {{"title.txt", "title"},
                                                        {"short_description.txt", "short"},
                                                        {"full_description.txt", "full"}});
  // One id or one locale folder on either side is enough to go on.
  if (bundle_id.empty() && package_name.empty() && apple.empty() && play.empty()) {
    throw ToolFailure("the fastlane folder has no Appfile ids and no metadata to import", 2);
  }

  FastlaneImport plan;
  // The app's name comes from the App Store texts, then the Play texts, then the folder, so the
  // config is never left without a source for it.
  std::string name = first_text(apple, "name");
  if (name.empty()) name = first_text(play, "title");
  if (name.empty()) name = folder_name;
  json config = {{"app", {{"name", name}}}, {"profile", profile.empty() ? "app" : profile}};
  // A store gets its section when it has an id or metadata; with metadata alone the id is written
  // as an empty string to be filled in.
  if (!bundle_id.empty() || !apple.empty()) config["apple"] = {{"bundleId", bundle_id}};
  if (!package_name.empty() || !play.empty()) config["play"] = {{"packageName", package_name}};
  plan.files.push_back({"ferroquill.config.json", config.dump(2) + "\n"});
  if (!play.empty()) {
    plan.files.push_back(
        {"store/listing.md", listing_markdown("Google Play listing", play, play_fields())});
  }
  if (!apple.empty()) {
    plan.files.push_back(
        {"store/appstore.md", listing_markdown("App Store listing", apple, apple_fields())});
  }
  // The values are read only to see whether they are there. The note carries the key's name, so no
  // account detail reaches the plan.
  for (const char* named : {"json_key_file", "team_id", "itc_team_id", "apple_id"}) {
    if (!appfile_value(appfile, named).empty()) {
      plan.notes.push_back(std::string("named, not copied: ") + named);
    }
  }
  if (fs::is_directory(fastlane / "metadata" / "review_information", error)) {
    plan.notes.push_back("named, not copied: the App Review contact");
  }
  // Play images lie among the metadata under "android", while the App Store ones have a folder of
  // their own, so both trees are counted.
  const std::size_t images =
      count_images(fastlane / "screenshots") + count_images(fastlane / "metadata" / "android");
  if (images > 0) {
    plan.notes.push_back(
        counted(static_cast<std::int64_t>(images), "screenshot stays", "screenshots stay") +
        " in fastlane (not mapped)");
  }
  return plan;
}

}  // namespace fq::clisim
