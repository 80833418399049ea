/*
 * Builds the starting files of an app folder in memory from a profile and an app name; nothing is
 * written here. The name is reduced to an id that feeds the bundle id, package name, URLs and
 * subscription id. The listing files go through the same listing_markdown as saved edits, so the
 * reader can parse them back.
 */
#include "methods/folder_templates.hpp"

#include <nlohmann/json.hpp>

#include "store/listing_model.hpp"

namespace fq::clisim {

// Works on single bytes and keeps ASCII letters and digits, so the bytes of accented letters are
// dropped: "Café 2" becomes "caf2".
std::string id_from_name(const std::string& name) {
  std::string id;
  for (const char c : name) {
    if (c >= 'A' && c <= 'Z') id += static_cast<char>(c - 'A' + 'a');
    // This tests the original character, so a capital already added in lower case by the line
    // above is not added twice.
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) id += c;
  }
  return id.empty() ? "app" : id;
}

// Expects a profile that was checked before; an unknown one gets the plain "app" files. For "Star
// Run!" both store ids become "com.example.starrun".
std::vector<NewFile> init_templates(const std::string& profile, const std::string& app_name) {
  using nlohmann::json;
  const std::string id = id_from_name(app_name);
  json config = {{"app",
                  {{"name", app_name},
                   {"supportUrl", "https://example.com/" + id + "/support"},
                   {"privacyPolicyUrl", "https://example.com/" + id + "/privacy"},
                   {"contactEmail", "support@example.com"}}},
                 {"profile", profile},
                 {"apple", {{"bundleId", "com.example." + id}}},
                 {"play", {{"packageName", "com.example." + id}}},
                 {"products", json::array()},
                 {"subscriptions", json::array()}};
  // The profiles share one base config and differ in what is added here: a consumable and a
  // leaderboard for a game, one monthly plan for a subscription app.
  if (profile == "game") {
    config["products"].push_back({{"id", "coins_small"}, {"type", "consumable"}, {"usd", 0.99}});
    config["games"] = {
        {"leaderboards", json::array({{{"id", "high_score"}, {"name", "High score"}}})},
        {"achievements", json::array()}};
  } else if (profile == "subscription-app") {
    // For "Star Run!" the group is named "Star Run! Plus" and its plan has the id
    // "starrun_plus_monthly".
    config["subscriptions"].push_back(
        {{"name", app_name + " Plus"},
         {"subscriptions",
          json::array({{{"id", id + "_plus_monthly"}, {"period", "P1M"}, {"usd", 2.99}}})}});
  }
  const json play = {{"en-US",
                      {{"title", app_name},
                       {"short", "One line about what " + app_name + " does."},
                       {"full", "What the app does, for whom, and why it is worth it."},
                       {"whatsNew", ""}}}};
  const json apple = {{"en-US",
                       {{"name", app_name},
                        {"subtitle", ""},
                        {"promotionalText", ""},
                        {"keywords", ""},
                        {"description", "What the app does, for whom, and why it is worth it."},
                        {"whatsNew", ""}}}};
  // The listing and caption paths repeat the constants in folder_files.hpp and must stay equal to
  // them, or read_folder_texts would miss these files and show sample texts.
  return {
      {"ferroquill.config.json", config.dump(2) + "\n"},
      {"store/listing.md", listing_markdown("Google Play listing", play, play_fields())},
      {"store/appstore.md", listing_markdown("App Store listing", apple, apple_fields())},
      {"store/copy.json",
       json{{"en-US", {{"title", {{"eyebrow", ""}, {"title", {app_name, ""}}, {"sub", ""}}}}}}.dump(
           2) +
           "\n"},
      {"store/privacy-policy.md", "# " + app_name +
                                      " privacy policy\n\nWhat the app collects, "
                                      "why, and how to ask for its deletion.\n"},
  };
}

}  // namespace fq::clisim
