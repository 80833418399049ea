// Dry runs, confirm tokens and their refusals, and the file-writing folder methods of the
// stand-in tool, through the real executable.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "confirm/confirm_token.hpp"
#include "sample_data.hpp"
#include "sample_keys.hpp"
#include "support/temp_dir.hpp"
#include "tool_process.hpp"
#include "util/time_text.hpp"

namespace fq::testing {
namespace {

using Json = nlohmann::json;

constexpr const char* kRollout = "owner.play_rollout";

Json rollout_params(int percent) {
  return {{"args", {{"action", "percent"}, {"percent", percent}, {"track", "production"}}},
          {"credentials", play_credentials()},
          {"virtual", star_run_virtual()}};
}

std::string token_for(const ToolProcess& tool, const std::string& method, const Json& params) {
  Json covered = {{"args", params["args"]}};
  for (const char* target : {"project", "virtual"}) {
    if (params.contains(target)) covered[target] = params[target];
  }
  return confirm::make_confirm_token(tool.key, method, covered).token.value();
}

Json confirmed(Json params, const Json& token) {
  params["dryRun"] = false;
  params["confirmToken"] = token;
  return params;
}

// The user share of the production release in "play.status", or -1 without a rollout.
double production_share(ToolProcess& tool) {
  const Json status = tool.call("play.status", {{"virtual", star_run_virtual()}});
  for (const auto& track : status["data"]["tracks"]) {
    if (track["track"] != "production") continue;
    for (const auto& release : track["releases"]) {
      if (release.contains("userFraction")) return release["userFraction"];
    }
  }
  return -1;
}

TEST(ToolConfirmedWrites, DryRunPlansThenAConfirmedCallWithItsTokenChangesTheStore) {
  ToolProcess tool;
  tool.hello();
  Json dry = rollout_params(50);
  dry["dryRun"] = true;
  const Json plan = tool.call(kRollout, dry);
  EXPECT_EQ(plan["ok"], true);
  EXPECT_TRUE(plan["command"].get<std::string>().ends_with("--dry-run")) << plan["command"];
  EXPECT_NE(plan["output"].get<std::string>().find("20 % -> 50 %"), std::string::npos);
  EXPECT_DOUBLE_EQ(production_share(tool), 0.2);

  const Json params = rollout_params(50);
  const Json done = tool.call(kRollout, confirmed(params, token_for(tool, kRollout, params)));
  EXPECT_EQ(done["ok"], true) << done.dump();
  EXPECT_FALSE(done["command"].get<std::string>().ends_with("--dry-run"));
  EXPECT_DOUBLE_EQ(production_share(tool), 0.5);
}

TEST(ToolConfirmedWrites, EveryKindOfBadTokenIsRefusedAndChangesNothing) {
  ToolProcess tool;
  tool.hello();
  const Json params = rollout_params(50);
  confirm::HandshakeKey other_key{};
  other_key.fill(7);
  confirm::TokenNonce nonce{};
  nonce.fill(1);
  Json covered = {{"args", params["args"]}, {"virtual", params["virtual"]}};
  const std::uint64_t now_ms = util::unix_seconds_now() * 1000;

  struct Case {
    const char* name;
    Json token;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"missing", nullptr, "confirm token missing"},
      {"malformed", "fqk1.123.abc", "confirm token malformed"},
      {"not a text", 42, "confirm token malformed"},
      {"other parameters", token_for(tool, kRollout, rollout_params(60)),
       "confirm token does not match this call"},
      {"other method", token_for(tool, "owner.ios_phased", params),
       "confirm token does not match this call"},
      {"other key",
       confirm::sign_confirm_token(other_key, kRollout, covered, now_ms + 60000, nonce).value(),
       "confirm token does not match this call"},
      {"expired",
       confirm::sign_confirm_token(tool.key, kRollout, covered, now_ms - 1000, nonce).value(),
       "confirm token expired"},
  };
  for (const auto& c : cases) {
    Json call = params;
    call["dryRun"] = false;
    if (!c.token.is_null()) call["confirmToken"] = c.token;
    const Json reply = tool.reply(tool.request(kRollout, call));
    EXPECT_EQ(reply["error"]["code"], -32010) << c.name;
    EXPECT_EQ(reply["error"]["message"], c.message) << c.name;
  }
  EXPECT_DOUBLE_EQ(production_share(tool), 0.2);

  const std::string token = token_for(tool, kRollout, params);
  EXPECT_EQ(tool.call(kRollout, confirmed(params, token))["ok"], true);
  const Json reused = tool.reply(tool.request(kRollout, confirmed(params, token)));
  EXPECT_EQ(reused["error"]["message"], "confirm token already used");
  EXPECT_EQ(reused["error"]["data"]["reason"], "reused");
}

TEST(ToolConfirmedWrites, AConfirmedCallThatTheStoreRefusesIsAFailedResult) {
  ToolProcess tool;
  tool.hello();
  const Json params = rollout_params(10);  // below the current 20 %
  const Json result = tool.call(kRollout, confirmed(params, token_for(tool, kRollout, params)));
  EXPECT_EQ(result["ok"], false);
  EXPECT_EQ(result["outcome"], "failed");
  EXPECT_NE(result["error"].get<std::string>().find("above the current 20 %"), std::string::npos);
}

TEST(ToolConfirmedWrites, AConfirmedRunThatStopsForTheOwnersDecisionEndsWithExitCodeThree) {
  constexpr const char* kImport = "owner.prices_import";
  const Json stored = sample_app("star-run")["writes"][kImport];
  ASSERT_EQ(stored["waitsForOwner"], true);
  ToolProcess tool;
  tool.hello();
  const Json params = {{"args", {{"csv", "store/prices.csv"}}},
                       {"project", demo_folder("star-run")}};

  const Json plan = tool.call(kImport, params);
  EXPECT_EQ(plan["ok"], true);
  EXPECT_EQ(plan["exitCode"], 0);

  const Json run = tool.call(kImport, confirmed(params, token_for(tool, kImport, params)));
  EXPECT_EQ(run["ok"], false);
  EXPECT_EQ(run["outcome"], "declined");
  EXPECT_EQ(run["exitCode"], 3);
  EXPECT_FALSE(run.contains("error")) << run;
  EXPECT_EQ(run["data"], stored["result"]);
  const auto output = run["output"].get<std::string>();
  const std::string last_line = output.substr(output.rfind('\n', output.size() - 2) + 1);
  EXPECT_NE(last_line.find(stored["lines"].back().get<std::string>()), std::string::npos) << output;
}

// The price of a place in "prices.current", or -1 when the read has none.
double current_price(ToolProcess& tool, const std::string& product, const std::string& store,
                     const std::string& region) {
  const Json prices = tool.call("prices.current", {{"args", {{"with_automatic", true}}},
                                                   {"project", demo_folder("star-run")}});
  for (const auto& row : prices["data"]["rows"]) {
    if (row["product"] == product && row["store"] == store && row["region"] == region) {
      return row["price"];
    }
  }
  return -1;
}

TEST(ToolConfirmedWrites, TheRowsAnImportAppliedShowInTheNextPriceReadsAndTheRestStillDiffer) {
  constexpr const char* kImport = "owner.prices_import";
  ToolProcess tool;
  tool.hello();
  const Json params = {{"args", Json::object()}, {"project", demo_folder("star-run")}};
  const double before = current_price(tool, "coins_large", "play", "TR");
  ASSERT_NE(before, 149.99);
  tool.call(kImport, params);
  EXPECT_EQ(current_price(tool, "coins_large", "play", "TR"), before)
      << "a dry run changed the store";

  const Json run = tool.call(kImport, confirmed(params, token_for(tool, kImport, params)));
  ASSERT_EQ(run["exitCode"], 3) << run.dump();
  EXPECT_EQ(current_price(tool, "coins_large", "play", "TR"), 149.99);
  EXPECT_EQ(current_price(tool, "coins_large", "play", "BR"), 24.9);
  const Json diff = tool.call("prices.diff", params);
  EXPECT_EQ(diff["data"]["changed"],
            Json::parse(R"([{"product": "remove_ads", "store": "play", "region": "US"}])"));
  for (const auto& row : diff["data"]["diff"]) {
    EXPECT_EQ(row["change"], row["product"] == "remove_ads" ? "new" : "same") << row.dump();
  }
}

TEST(ToolConfirmedWrites, ProjectInitWritesTheTemplatesOnlyWhenConfirmedAndKeepsExistingFiles) {
  TempDir dir;
  std::filesystem::create_directories(dir / "store");
  write_file(dir / "store/listing.md", "mine\n");
  ToolProcess tool;
  tool.hello();
  const Json params = {{"args", {{"profile", "game"}}}, {"project", dir.path().string()}};

  Json dry = params;
  dry["dryRun"] = true;
  const Json plan = tool.call("project.init", dry);
  EXPECT_EQ(plan["ok"], true);
  EXPECT_NE(plan["output"].get<std::string>().find("would write ferroquill.config.json"),
            std::string::npos);
  EXPECT_NE(plan["output"].get<std::string>().find("keeps store/listing.md"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "ferroquill.config.json"));

  const Json done =
      tool.call("project.init", confirmed(params, token_for(tool, "project.init", params)));
  EXPECT_EQ(done["ok"], true) << done.dump();
  const Json config = Json::parse(read_file(dir / "ferroquill.config.json"));
  EXPECT_EQ(config["profile"], "game");
  EXPECT_TRUE(std::filesystem::exists(dir / "store/appstore.md"));
  EXPECT_EQ(read_file(dir / "store/listing.md"), "mine\n");

  const Json inspected = tool.call("project.inspect", {{"project", dir.path().string()}});
  EXPECT_EQ(inspected["name"], dir.path().filename().string());

  const Json again =
      tool.call("project.init", confirmed(params, token_for(tool, "project.init", params)));
  EXPECT_EQ(again["ok"], false);
  EXPECT_NE(again["error"].get<std::string>().find("already has a ferroquill config"),
            std::string::npos);
}

TEST(ToolConfirmedWrites, FastlaneImportMapsIdsAndTextsAndOnlyNamesTheKeys) {
  TempDir dir;
  std::filesystem::create_directories(dir / "fastlane/metadata/en-US");
  std::filesystem::create_directories(dir / "fastlane/metadata/android/en-US");
  write_file(dir / "fastlane/Appfile",
             "app_identifier(\"com.example.kite\")\npackage_name \"com.example.kite\"\n"
             "json_key_file(\"play-key.json\")\n");
  write_file(dir / "fastlane/play-key.json",
             std::string("{\"private_key\": \"") + kKeyMarker + "\"}");
  write_file(dir / "fastlane/metadata/en-US/name.txt", "Kite Flyer\n");
  write_file(dir / "fastlane/metadata/android/en-US/title.txt", "Kite Flyer\n");
  ToolProcess tool;
  tool.hello();
  const Json params = {{"args", Json::object()}, {"project", dir.path().string()}};
  const Json done =
      tool.call("import.fastlane", confirmed(params, token_for(tool, "import.fastlane", params)));
  ASSERT_EQ(done["ok"], true) << done.dump();
  EXPECT_NE(done["output"].get<std::string>().find("named, not copied: json_key_file"),
            std::string::npos);
  const Json config = Json::parse(read_file(dir / "ferroquill.config.json"));
  EXPECT_EQ(config["app"]["name"], "Kite Flyer");
  EXPECT_EQ(config["apple"]["bundleId"], "com.example.kite");
  EXPECT_EQ(config["play"]["packageName"], "com.example.kite");
  for (const char* written : {"ferroquill.config.json", "store/listing.md", "store/appstore.md"}) {
    EXPECT_EQ(read_file(dir / written).find(kKeyMarker), std::string::npos) << written;
  }

  TempDir empty;
  Json none = {{"args", Json::object()}, {"project", empty.path().string()}, {"dryRun", true}};
  const Json refused = tool.call("import.fastlane", none);
  EXPECT_EQ(refused["ok"], false);
  EXPECT_NE(refused["error"].get<std::string>().find("no fastlane folder"), std::string::npos);
}

TEST(ToolConfirmedWrites, LiveListingChangesShowInTheNextRead) {
  ToolProcess tool;
  tool.hello();
  const Json params = {
      {"args", {{"store", "play"}, {"lang", "en-US"}, {"fields", R"({"title":"Star Run 2"})"}}},
      {"virtual", star_run_virtual()}};
  const Json done =
      tool.call("listing.set", confirmed(params, token_for(tool, "listing.set", params)));
  ASSERT_EQ(done["ok"], true) << done.dump();
  const Json live = tool.call("listing.live", {{"virtual", star_run_virtual()}});
  bool found = false;
  for (const auto& entry : live["data"]["play"]) {
    if (entry["language"] == "en-US") found = entry["title"] == "Star Run 2";
  }
  EXPECT_TRUE(found) << live.dump();
}

// Saved edits live in the tool's own copy: the folder's file on disk is never written.
TEST(ToolConfirmedWrites, SavedFolderEditsShowInTheNextEditableReadAndNotOnDisk) {
  ToolProcess tool;
  tool.hello();
  const std::string folder = demo_folder("star-run");
  const std::string config_before =
      read_file(std::filesystem::path(folder) / "ferroquill.config.json");
  const Json ops = Json::array({
      {{"kind", "config"}, {"path", "apple.info.categories.primary"}, {"value", "PUZZLE"}},
      {{"kind", "config"}, {"path", "apple.usesNonExemptEncryption"}, {"remove", true}},
      {{"kind", "config"}, {"path", "play.countries"}, {"value", {"US", "TR"}}},
      {{"kind", "contact"}, {"field", "email"}, {"value", "owner@demostudio.example"}},
  });
  const Json params = {{"args", {{"ops", ops.dump()}}}, {"project", folder}};

  Json dry = params;
  dry["dryRun"] = true;
  const Json plan = tool.call("project.edit", dry);
  ASSERT_EQ(plan["ok"], true) << plan.dump();
  EXPECT_EQ(plan["data"]["errors"], 0);
  EXPECT_EQ(plan["data"]["changes"][0]["from"], "GAMES");
  EXPECT_EQ(plan["data"]["changes"][1]["from"], "false");
  EXPECT_EQ(plan["data"]["changes"][1]["to"], nullptr);
  EXPECT_EQ(plan["data"]["changes"][2]["to"], R"(["US","TR"])");
  // The contact is personal: the plan's changes never repeat it in clear (the command line is what
  // the caller sent).
  EXPECT_EQ(plan["data"]["changes"][3]["to"], "o•••@demostudio.example");
  EXPECT_EQ(plan["data"].dump().find("owner@"), std::string::npos) << plan["data"].dump();
  const Json unchanged = tool.call("project.editable", {{"project", folder}});
  EXPECT_EQ(unchanged["data"]["config"]["apple"]["info"]["categories"]["primary"], "GAMES");

  const Json done =
      tool.call("project.edit", confirmed(params, token_for(tool, "project.edit", params)));
  ASSERT_EQ(done["ok"], true) << done.dump();
  const Json editable = tool.call("project.editable", {{"project", folder}});
  const Json& config = editable["data"]["config"];
  EXPECT_EQ(config["apple"]["info"]["categories"]["primary"], "PUZZLE");
  EXPECT_FALSE(config["apple"].contains("usesNonExemptEncryption"));
  EXPECT_EQ(config["play"]["countries"], Json::array({"US", "TR"}));
  EXPECT_EQ(editable["data"]["contact"]["email"], "o•••@demostudio.example");
  EXPECT_EQ(read_file(std::filesystem::path(folder) / "ferroquill.config.json"), config_before);
}

TEST(ToolConfirmedWrites, AnEditPlanWithErrorsCannotBeSaved) {
  ToolProcess tool;
  tool.hello();
  const Json ops =
      Json::array({{{"kind", "config"}, {"path", "shots.scenes[0].id"}, {"value", "x"}},
                   {{"kind", "contact"}, {"field", "password"}, {"value", "x"}}});
  const Json params = {{"args", {{"ops", ops.dump()}}}, {"project", demo_folder("star-run")}};
  Json dry = params;
  dry["dryRun"] = true;
  const Json plan = tool.call("project.edit", dry);
  EXPECT_EQ(plan["data"]["errors"], 2) << plan.dump();
  const Json refused =
      tool.call("project.edit", confirmed(params, token_for(tool, "project.edit", params)));
  EXPECT_EQ(refused["ok"], false);
}

// One review submission stays open per app: a submit sends the draft already there (an empty one
// too) and leaves no second submission behind.
TEST(ToolConfirmedWrites, ASubmitSendsTheOpenDraftInsteadOfMakingAnother) {
  ToolProcess tool;
  tool.hello();
  const Json params = {
      {"args",
       {{"build", "190"}, {"version", "1.9.0"}, {"platform", "ios"}, {"resolve_iaps", false}}},
      {"project", demo_folder("pocket-ledger")}};
  const Json done = tool.call("owner.apple_submit",
                              confirmed(params, token_for(tool, "owner.apple_submit", params)));
  ASSERT_EQ(done["ok"], true) << done.dump();
  const Json status = tool.call("apple.status", {{"project", demo_folder("pocket-ledger")}});
  const Json& subs = status["data"]["subs"];
  ASSERT_EQ(subs.size(), 1U) << status.dump();
  EXPECT_EQ(subs[0]["id"], "3c9a5d10-0007");
  EXPECT_EQ(subs[0]["attributes"]["state"], "WAITING_FOR_REVIEW");
  EXPECT_EQ(status["data"]["emptyDrafts"], Json::array());
  for (const auto& version : status["data"]["versions"]) {
    if (version["attributes"]["versionString"] == "1.9.0") {
      EXPECT_EQ(version["attributes"]["appStoreState"], "WAITING_FOR_REVIEW");
    }
  }
}

// Runs a write for real in the demo folder of Star Run, with its confirm token.
Json confirmed_in_star_run(ToolProcess& tool, const std::string& method, const Json& args) {
  const Json params = {{"args", args}, {"project", demo_folder("star-run")}};
  return tool.call(method, confirmed(params, token_for(tool, method, params)));
}

TEST(ToolConfirmedWrites, AReplyDraftedApprovedAndSentShowsOnItsReview) {
  ToolProcess tool;
  tool.hello();
  const std::string file = "apple-starrun-1001.md";
  for (const auto& [method, args] : std::vector<std::pair<std::string, Json>>{
           {"reviews.draft", {{"days", 30}}},
           {"reviews.reply", {{"file", file}, {"text", "Thanks! 2.5 fixes the crash."}}},
           {"reviews.approve", {{"file", file}}},
           {"owner.reply_send", {{"file", file}}}}) {
    ASSERT_EQ(confirmed_in_star_run(tool, method, args)["ok"], true) << method;
  }
  const Json reviews =
      tool.call("reviews.list", {{"args", {{"days", 30}}}, {"project", demo_folder("star-run")}});
  Json reply;
  for (const auto& review : reviews["data"]) {
    if (review["id"] == "starrun-1001") reply = review["reply"];
  }
  EXPECT_EQ(reply.value("text", ""), "Thanks! 2.5 fixes the crash.") << reviews.dump();
  const Json drafts = tool.call("reviews.drafts", {{"project", demo_folder("star-run")}});
  EXPECT_FALSE(drafts["data"]["drafts"][0]["sent"].is_null()) << drafts.dump();
}

TEST(ToolConfirmedWrites, CreatedTestFlightGroupsLeaveTheMissingListForTheGroups) {
  ToolProcess tool;
  tool.hello();
  const Json before = tool.call("apple.testflight_status", {{"project", demo_folder("star-run")}});
  ASSERT_EQ(before["data"]["missingGroups"], Json::array({"QA nightly"}));
  ASSERT_EQ(confirmed_in_star_run(tool, "apple.testflight_groups", Json::object())["ok"], true);
  const Json after = tool.call("apple.testflight_status", {{"project", demo_folder("star-run")}});
  EXPECT_EQ(after["data"]["missingGroups"], Json::array());
  const Json& groups = after["data"]["groups"];
  ASSERT_EQ(groups.size(), before["data"]["groups"].size() + 1);
  EXPECT_EQ(groups.back()["name"], "QA nightly");
  // Creating again finds nothing missing and leaves the groups as they are.
  ASSERT_EQ(confirmed_in_star_run(tool, "apple.testflight_groups", Json::object())["ok"], true);
  EXPECT_EQ(tool.call("apple.testflight_status",
                      {{"project", demo_folder("star-run")}})["data"]["groups"],
            groups);
}

TEST(ToolConfirmedWrites, AnUploadedDataSafetyFormIsTheSameAsTheConfigAfterwards) {
  ToolProcess tool;
  tool.hello();
  const Json folder = {{"project", demo_folder("star-run")}};
  const Json before = tool.call("project.declarations", folder)["data"]["dataSafety"]["uploaded"];
  ASSERT_EQ(before["changes"].size(), 1U) << before.dump();
  tool.call("play.data_safety", {{"args", Json::object()}, {"project", demo_folder("star-run")}});
  EXPECT_EQ(tool.call("project.declarations", folder)["data"]["dataSafety"]["uploaded"], before)
      << "a dry run changed the store";

  ASSERT_EQ(confirmed_in_star_run(tool, "play.data_safety", Json::object())["ok"], true);
  const Json after = tool.call("project.declarations", folder)["data"]["dataSafety"]["uploaded"];
  EXPECT_EQ(after["changes"], Json::array());
  EXPECT_NE(after["at"], before["at"]);
}

TEST(ToolConfirmedWrites, AGameServicesSyncLeavesThatStoreInStepAndTheOtherAsItWas) {
  ToolProcess tool;
  tool.hello();
  const Json folder = {{"project", demo_folder("star-run")}};
  const Json before = tool.call("games.status", folder)["data"];
  ASSERT_EQ(before["apple"]["changes"].size(), 3U);
  const Json plan = tool.call("apple.game_center",
                              {{"args", Json::object()}, {"project", demo_folder("star-run")}});
  EXPECT_EQ(plan["data"]["diff"], before["apple"]["changes"]);

  ASSERT_EQ(confirmed_in_star_run(tool, "apple.game_center", Json::object())["ok"], true);
  const Json after = tool.call("games.status", folder)["data"];
  EXPECT_EQ(after["apple"]["changes"], Json::array());
  EXPECT_EQ(after["apple"]["leaderboards"], 3);
  EXPECT_EQ(after["apple"]["achievements"], 6);
  for (const auto& item : after["items"]) {
    EXPECT_EQ(item["apple"]["action"], "keep") << item.dump();
    EXPECT_EQ(item["apple"]["locales"], Json::array()) << item.dump();
  }
  EXPECT_EQ(after["play"], before["play"]);
}

TEST(ToolConfirmedWrites, AGameServicesSyncOfAFolderWithoutGameServicesFails) {
  ToolProcess tool;
  tool.hello();
  const std::pair<const char*, const char*> kCalls[] = {{"apple.game_center", "pocket-ledger"},
                                                        {"play.games", "tide-notes"}};
  for (const auto& [method, slug] : kCalls) {
    const Json plan = tool.call(method, {{"args", Json::object()}, {"project", demo_folder(slug)}});
    EXPECT_EQ(plan["ok"], false) << method << ": " << plan.dump();
    EXPECT_NE(plan.value("error", "").find("game services"), std::string::npos) << plan.dump();
  }
}

TEST(ToolConfirmedWrites, AConsoleFillPlansTheFormItIsAskedFor) {
  ToolProcess tool;
  tool.hello();
  const auto plan_of = [&tool](const std::string& form) {
    return tool.call("console.fill",
                     {{"args", {{"form", form}}}, {"project", demo_folder("star-run")}})["data"];
  };
  EXPECT_EQ(plan_of("apple-age-rating")["title"], "App Store age rating");
  EXPECT_EQ(plan_of("apple-app-privacy")["title"], "App Privacy");
  // A form without a stored plan gets the plan every recorded write has.
  EXPECT_FALSE(plan_of("play-target-audience").contains("title"));
}

}  // namespace
}  // namespace fq::testing
