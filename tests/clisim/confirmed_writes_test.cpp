// Dry runs, confirm tokens and their refusals, and the file-writing folder methods of the
// stand-in tool, through the real executable.
#include <gtest/gtest.h>

#include <algorithm>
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

// The current share in the sample store is 20 %, so a percent above that is accepted and one below
// is refused. Neither dryRun nor a token is set here; the tests add what they need.
Json rollout_params(int percent) {
  return {{"args", {{"action", "percent"}, {"percent", percent}, {"track", "production"}}},
          {"credentials", play_credentials()},
          {"virtual", star_run_virtual()}};
}

// Makes the token a host would send with a confirmed call. It covers the method, the arguments and
// the target folder or virtual app, whichever is present; credentials, dryRun and the token itself
// stay outside. The params must hold "args", since reading a missing member of a const Json is
// undefined.
std::string token_for(const ToolProcess& tool, const std::string& method, const Json& params) {
  Json covered = {{"args", params["args"]}};
  for (const char* target : {"project", "virtual"}) {
    if (params.contains(target)) covered[target] = params[target];
  }
  // value() throws when no token could be made, which ends the test at once instead of sending an
  // empty token.
  return confirm::make_confirm_token(tool.key, method, covered).token.value();
}

// Works on its own copy, so callers can pass the same params here and to token_for in one
// expression, and the token is made from params without these two members.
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
      // Only a staged release has a userFraction, so full releases of the track are passed over
      // and the first staged one answers.
      if (release.contains("userFraction")) return release["userFraction"];
    }
  }
  return -1;
}

TEST(ToolConfirmedWrites, DryRunPlansThenAConfirmedCallWithItsTokenChangesTheStore) {
  // Each test starts its own tool and greets it before any other call. The share is back at 20 %
  // in the tests that follow, although this one raises it to 50 %.
  ToolProcess tool;
  tool.hello();
  Json dry = rollout_params(50);
  dry["dryRun"] = true;
  const Json plan = tool.call(kRollout, dry);
  EXPECT_EQ(plan["ok"], true);
  EXPECT_TRUE(plan["command"].get<std::string>().ends_with("--dry-run")) << plan["command"];
  EXPECT_NE(plan["output"].get<std::string>().find("20 % -> 50 %"), std::string::npos);
  // Read back from the store, because the plan's text alone would not show that nothing was
  // changed.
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
  // The same object token_for would build. It is written out because two cases below sign with a
  // key or an expiry time that token_for does not let them choose.
  Json covered = {{"args", params["args"]}, {"virtual", params["virtual"]}};
  // Whole seconds turned into milliseconds, so the value is never ahead of the real time. The
  // token that ends at now_ms - 1000 has therefore surely expired, and the one at now_ms + 60000
  // has a minute left, so only its key is wrong.
  const std::uint64_t now_ms = util::unix_seconds_now() * 1000;

  struct Case {
    const char* name;
    // Json rather than a string, so that a case can hold a number, or null for a call without the
    // member.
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
    // A refused token is an error of the reply itself, not a result with ok false, so the whole
    // reply is read here.
    const Json reply = tool.reply(tool.request(kRollout, call));
    EXPECT_EQ(reply["error"]["code"], -32010) << c.name;
    EXPECT_EQ(reply["error"]["message"], c.message) << c.name;
  }
  // Each refused call asked for 50 %, so a single one that slipped through would show in this
  // share.
  EXPECT_DOUBLE_EQ(production_share(tool), 0.2);

  // A good token works once. The second call is the same down to the last byte, and its message
  // names the token rather than the share, so the refusal comes before the store is asked.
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
  // The token was good, so the refusal is a normal result with an outcome and a reason, unlike the
  // protocol errors for bad tokens.
  EXPECT_EQ(result["ok"], false);
  EXPECT_EQ(result["outcome"], "failed");
  EXPECT_NE(result["error"].get<std::string>().find("above the current 20 %"), std::string::npos);
}

TEST(ToolConfirmedWrites, AConfirmedRunThatStopsForTheOwnersDecisionEndsWithExitCodeThree) {
  constexpr const char* kImport = "owner.prices_import";
  const Json stored = sample_app("star-run")["writes"][kImport];
  // The expectations below are taken from the sample data, so the test stops here if that import
  // no longer waits for the owner.
  ASSERT_EQ(stored["waitsForOwner"], true);
  ToolProcess tool;
  tool.hello();
  const Json params = {{"args", {{"csv", "store/prices.csv"}}},
                       {"project", demo_folder("star-run")}};

  // Without dryRun and without a token a write is only planned. The plan ends with code 0; the
  // stop with code 3 belongs to the confirmed run.
  const Json plan = tool.call(kImport, params);
  EXPECT_EQ(plan["ok"], true);
  EXPECT_EQ(plan["exitCode"], 0);

  const Json run = tool.call(kImport, confirmed(params, token_for(tool, kImport, params)));
  EXPECT_EQ(run["ok"], false);
  EXPECT_EQ(run["outcome"], "declined");
  EXPECT_EQ(run["exitCode"], 3);
  // Stopping for a decision is not a failure: ok is false and the outcome is "declined", but no
  // error text may be present.
  EXPECT_FALSE(run.contains("error")) << run;
  EXPECT_EQ(run["data"], stored["result"]);
  const auto output = run["output"].get<std::string>();
  // Starts the search before the closing newline, so it finds the end of the line before. For
  // "a\nbc\n" (5 characters) it looks back from index 3, finds the newline at 1 and takes "bc\n"
  // from 2. With a single line rfind gives npos, and npos + 1 wraps to 0, the whole text.
  const std::string last_line = output.substr(output.rfind('\n', output.size() - 2) + 1);
  EXPECT_NE(last_line.find(stored["lines"].back().get<std::string>()), std::string::npos) << output;
}

// The price of a place in "prices.current", or -1 when the read has none.
double current_price(ToolProcess& tool, const std::string& product, const std::string& store,
                     const std::string& region) {
  const Json prices = tool.call("prices.current", {{"args", {{"with_automatic", true}}},
                                                   {"project", demo_folder("star-run")}});
  for (const auto& row : prices["data"]["rows"]) {
    // Product, store and region together name one price; the same product has other rows for other
    // places.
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
  // If the sample already had the imported price, the check after the import would prove nothing.
  ASSERT_NE(before, 149.99);
  tool.call(kImport, params);
  EXPECT_EQ(current_price(tool, "coins_large", "play", "TR"), before)
      << "a dry run changed the store";

  const Json run = tool.call(kImport, confirmed(params, token_for(tool, kImport, params)));
  // Code 3 does not mean that nothing happened: the run applied some rows and then stopped for the
  // owner, and the reads below show those rows.
  ASSERT_EQ(run["exitCode"], 3) << run.dump();
  EXPECT_EQ(current_price(tool, "coins_large", "play", "TR"), 149.99);
  EXPECT_EQ(current_price(tool, "coins_large", "play", "BR"), 24.9);
  const Json diff = tool.call("prices.diff", params);
  EXPECT_EQ(diff["data"]["changed"],
            Json::parse(R"([{"product": "remove_ads", "store": "play", "region": "US"}])"));
  // The row still waiting for the owner is "new" and every other row is "same", so the applied
  // prices now agree with the file.
  for (const auto& row : diff["data"]["diff"]) {
    EXPECT_EQ(row["change"], row["product"] == "remove_ads" ? "new" : "same") << row.dump();
  }
}

TEST(ToolConfirmedWrites, ProjectInitWritesTheTemplatesOnlyWhenConfirmedAndKeepsExistingFiles) {
  TempDir dir;
  std::filesystem::create_directories(dir / "store");
  // A text of the owner's that no template would contain, so an overwrite would show below.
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
  // The plan named this file as one it would write, so its absence shows that planning leaves the
  // folder alone.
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

  // A new token is made because the one above has been used; sending it again would be refused for
  // that reason and not for the config that now exists.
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
  // Two ways of writing an Appfile line, with and without parentheses. Both ids below have to come
  // out of them.
  write_file(dir / "fastlane/Appfile",
             "app_identifier(\"com.example.kite\")\npackage_name \"com.example.kite\"\n"
             "json_key_file(\"play-key.json\")\n");
  // The marker stands for the secret. The import may name the setting that points to this file,
  // but the marker must not turn up in any file it writes.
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

  // A folder with nothing to import is refused while planning, before any token is involved.
  TempDir empty;
  Json none = {{"args", Json::object()}, {"project", empty.path().string()}, {"dryRun", true}};
  const Json refused = tool.call("import.fastlane", none);
  EXPECT_EQ(refused["ok"], false);
  EXPECT_NE(refused["error"].get<std::string>().find("no fastlane folder"), std::string::npos);
}

TEST(ToolConfirmedWrites, LiveListingChangesShowInTheNextRead) {
  ToolProcess tool;
  tool.hello();
  // The changed fields travel as JSON text inside the arguments, not as a nested object.
  const Json params = {
      {"args", {{"store", "play"}, {"lang", "en-US"}, {"fields", R"({"title":"Star Run 2"})"}}},
      {"virtual", star_run_virtual()}};
  const Json done =
      tool.call("listing.set", confirmed(params, token_for(tool, "listing.set", params)));
  ASSERT_EQ(done["ok"], true) << done.dump();
  const Json live = tool.call("listing.live", {{"virtual", star_run_virtual()}});
  // Stays false when the read has no en-US entry, so a language that went missing fails the test
  // too.
  bool found = false;
  for (const auto& entry : live["data"]["play"]) {
    if (entry["language"] == "en-US") found = entry["title"] == "Star Run 2";
  }
  EXPECT_TRUE(found) << live.dump();
}

Json edit_params(const std::string& folder, const Json& ops) {
  // The operations are sent as one JSON text. The token covers that text, so the plan's caller and
  // the confirmed call must send it unchanged.
  return {{"args", {{"ops", ops.dump()}}}, {"project", folder}};
}

// What project.edit would do with these operations, without doing it.
Json planned_edit(ToolProcess& tool, const std::string& folder, const Json& ops) {
  Json dry = edit_params(folder, ops);
  dry["dryRun"] = true;
  return tool.call("project.edit", dry);
}

Json saved_edit(ToolProcess& tool, const std::string& folder, const Json& ops) {
  // One params object serves both the token and the call; building it twice could let the two
  // drift apart, and the token would no longer match.
  const Json params = edit_params(folder, ops);
  return tool.call("project.edit", confirmed(params, token_for(tool, "project.edit", params)));
}

// A saved edit is written into the folder's files, and the next reads show what the files hold.
TEST(ToolConfirmedWrites, SavedFolderEditsAreWrittenToTheFolderAndReadBack) {
  ToolProcess tool;
  tool.hello();
  // Saved edits really write files, so they go to a copy of the demo folder. The demo's own config
  // is read beforehand and compared at the end.
  const DemoFolderCopy copy("star-run");
  const std::string folder = copy.path().string();
  const std::string demo_config_before =
      read_file(std::filesystem::path(demo_folder("star-run")) / "ferroquill.config.json");
  // The plan lists its changes in the order of these operations, which is why the checks below
  // pick them by index.
  const Json ops = Json::array({
      {{"kind", "config"}, {"path", "apple.info.categories.primary"}, {"value", "PUZZLE"}},
      {{"kind", "config"}, {"path", "apple.usesNonExemptEncryption"}, {"remove", true}},
      {{"kind", "config"}, {"path", "play.countries"}, {"value", {"US", "TR"}}},
      {{"kind", "contact"}, {"field", "email"}, {"value", "owner@demostudio.example"}},
  });
  const Json plan = planned_edit(tool, folder, ops);
  ASSERT_EQ(plan["ok"], true) << plan.dump();
  EXPECT_EQ(plan["data"]["errors"], 0);
  EXPECT_EQ(plan["data"]["changes"][0]["from"], "GAMES");
  // Old and new values are given as text, so the boolean reads "false". A removal has null as its
  // new value.
  EXPECT_EQ(plan["data"]["changes"][1]["from"], "false");
  EXPECT_EQ(plan["data"]["changes"][1]["to"], nullptr);
  EXPECT_EQ(plan["data"]["changes"][2]["to"], R"(["US","TR"])");
  // The contact is personal: the plan's changes never repeat it in clear (the command line is what
  // the caller sent).
  EXPECT_EQ(plan["data"]["changes"][3]["to"], "o•••@demostudio.example");
  EXPECT_EQ(plan["data"].dump().find("owner@"), std::string::npos) << plan["data"].dump();
  // The config was there before, so the created file is the one for the contact, which this folder
  // did not have yet.
  EXPECT_EQ(plan["data"]["files"][1]["created"], true) << plan.dump();
  // Reads the folder again after the plan: the old category shows that planning wrote nothing.
  const Json unchanged = tool.call("project.editable", {{"project", folder}});
  EXPECT_EQ(unchanged["data"]["config"]["apple"]["info"]["categories"]["primary"], "GAMES");

  const Json done = saved_edit(tool, folder, ops);
  ASSERT_EQ(done["ok"], true) << done.dump();
  const Json on_disk = Json::parse(read_file(copy.path() / "ferroquill.config.json"));
  EXPECT_EQ(on_disk["apple"]["info"]["categories"]["primary"], "PUZZLE");
  EXPECT_FALSE(on_disk["apple"].contains("usesNonExemptEncryption"));
  // The file holds the address in clear, since it has to be usable; the editable read further down
  // shows it masked.
  EXPECT_EQ(Json::parse(read_file(copy.path() / ".ferroquill" / "contact.json"))["email"],
            "owner@demostudio.example");
  const Json editable = tool.call("project.editable", {{"project", folder}});
  const Json& config = editable["data"]["config"];
  EXPECT_EQ(config["apple"]["info"]["categories"]["primary"], "PUZZLE");
  EXPECT_FALSE(config["apple"].contains("usesNonExemptEncryption"));
  EXPECT_EQ(config["play"]["countries"], Json::array({"US", "TR"}));
  EXPECT_EQ(editable["data"]["contact"]["email"], "o•••@demostudio.example");
  // Another folder of the same app, the repository's own demo, is untouched.
  EXPECT_EQ(read_file(std::filesystem::path(demo_folder("star-run")) / "ferroquill.config.json"),
            demo_config_before);
  const Json demo = tool.call("project.editable", {{"project", demo_folder("star-run")}});
  EXPECT_EQ(demo["data"]["config"]["apple"]["info"]["categories"]["primary"], "GAMES");
}

// What the owner reads before a folder save: the edits counted in words, then each on its own
// line under its file, and the command with the edits in shell quotes instead of escaped JSON.
TEST(ToolConfirmedWrites, AFolderEditPlanCountsInWordsAndListsEachEditOnItsOwnLine) {
  ToolProcess tool;
  tool.hello();
  const DemoFolderCopy copy("star-run");
  // Used by both cases, so the same edit can be seen alone and among others.
  const Json title = {{"kind", "listing"},
                      {"store", "play"},
                      {"lang", "en-US"},
                      {"field", "title"},
                      {"value", "Star Run: Boss Rush"}};
  struct Case {
    Json ops;
    std::vector<std::string> lines;
  };
  // The second case has three edits but only two files, because two of them go to the config. The
  // first also checks the singular forms. Both can use one folder, since a plan saves nothing that
  // the next would count.
  const std::vector<Case> cases = {
      {Json::array({title}),
       {"[local] 1 change in 1 file",
        R"([local] store/listing.md: + [en-US] title: "Star Run: Boss Rush")"}},
      {Json::array(
           {title,
            {{"kind", "config"}, {"path", "play.category"}, {"value", "Action"}},
            {{"kind", "config"}, {"path", "apple.usesNonExemptEncryption"}, {"remove", true}}}),
       {"[local] 3 changes in 2 files",
        R"([local] store/listing.md: + [en-US] title: "Star Run: Boss Rush")",
        R"([local] ferroquill.config.json: + play.category: "Action")",
        "[local] ferroquill.config.json: - apple.usesNonExemptEncryption"}},
  };
  for (const auto& c : cases) {
    const Json plan = planned_edit(tool, copy.path().string(), c.ops);
    ASSERT_EQ(plan["ok"], true) << plan.dump();
    const std::string output = plan["output"].get<std::string>();
    for (const auto& line : c.lines) {
      EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
    }
    const std::string command = plan["command"].get<std::string>();
    // The operations stand as they were sent, between single quotes that a shell leaves alone.
    // None of these values holds an apostrophe, so no backslash is needed anywhere.
    EXPECT_EQ(command, "ferroquill project edit --ops '" + c.ops.dump() + "' --dry-run");
    EXPECT_EQ(command.find('\\'), std::string::npos) << command;
  }
}

// The first saved listing edit writes the whole listing file from the texts shown so far; texts
// that look like Markdown headings come back as typed.
TEST(ToolConfirmedWrites, AListingFileAppearsWithTheFirstSavedListingEditAndReadsBackAsTyped) {
  ToolProcess tool;
  tool.hello();
  const DemoFolderCopy copy("star-run");
  const std::string folder = copy.path().string();
  const Json before = tool.call("project.editable", {{"project", folder}});
  // The texts shown so far do not come from this file, so its later presence is the work of the
  // save.
  ASSERT_FALSE(std::filesystem::exists(copy.path() / "store" / "appstore.md"));
  // Each line tries the file format in its own way: one looks like a heading, one begins with the
  // backslash used for escaping, and one starts with # without being a heading.
  const std::string description = "## Features\n\\ backslash first\n\n#1 runner\n";
  const Json ops = Json::array({
      {{"kind", "listing"},
       {"store", "apple"},
       {"lang", "en-US"},
       {"field", "subtitle"},
       {"value", "Run the stars"}},
      {{"kind", "listing"},
       {"store", "apple"},
       {"lang", "en-US"},
       {"field", "description"},
       {"value", description}},
  });
  const Json done = saved_edit(tool, folder, ops);
  ASSERT_EQ(done["ok"], true) << done.dump();
  const std::string file = read_file(copy.path() / "store" / "appstore.md");
  EXPECT_NE(file.find("### subtitle\nRun the stars\n"), std::string::npos) << file;
  // In the file the line has a backslash in front, so a later read does not take it for a new
  // heading; the read below gives it back without.
  EXPECT_NE(file.find("\\## Features"), std::string::npos) << file;
  // Both edits are for Apple, so the Play listing file must not appear along with theirs.
  EXPECT_FALSE(std::filesystem::exists(copy.path() / "store" / "listing.md"));

  const Json after = tool.call("project.editable", {{"project", folder}});
  ASSERT_EQ(after["data"]["apple"].size(), before["data"]["apple"].size()) << after.dump();
  for (std::size_t i = 0; i < after["data"]["apple"].size(); ++i) {
    const Json& entry = after["data"]["apple"][i];
    // Starts from the values before the save and replaces only the two edited ones, so a text that
    // was lost or changed in any other field or language is caught as well.
    Json expected = before["data"]["apple"][i]["values"];
    if (entry["lang"] == "en-US") {
      expected["subtitle"] = "Run the stars";
      expected["description"] = description;
    }
    for (const auto& [field, text] : expected.items()) {
      // A missing field counts as empty, so a text that was empty before may be left out
      // afterwards.
      EXPECT_EQ(entry["values"].value(field, ""), text) << entry["lang"] << " " << field;
    }
  }
  const Json listings = tool.call("project.listings", {{"project", folder}});
  for (const auto& locale : listings["data"]["locales"]) {
    if (locale["lang"] != "en-US") continue;
    for (const auto& field : locale["apple"]["fields"]) {
      if (field["field"] == "subtitle") {
        // "Run the stars" has 13 characters: three words of 3, 3 and 5 letters and two spaces.
        EXPECT_EQ(field["length"], 13);
      }
    }
  }
}

TEST(ToolConfirmedWrites, CatalogueAndTestFlightEditsFindListElementsByTheirIdOrName) {
  ToolProcess tool;
  tool.hello();
  const DemoFolderCopy copy("star-run");
  const std::string folder = copy.path().string();
  // List elements are picked by a member and its value, here twice in one path; the first value
  // contains a space and stands without quotes.
  const std::string monthly = "subscriptions[name=Star Pass].subscriptions[id=starpass_monthly]";
  // A number in brackets is a position counted from 0, so scenes[1] is the second scene; the other
  // selectors go by id or name.
  const Json ops = Json::array({
      {{"kind", "config"}, {"path", "products[id=coins_small].usd"}, {"value", 1.49}},
      {{"kind", "config"},
       {"path", "products[id=remove_ads].listings.de.title"},
       {"value", "Ohne Werbung"}},
      {{"kind", "config"}, {"path", monthly + ".period"}, {"value", "P1Y"}},
      {{"kind", "config"},
       {"path", "shots.scenes[1].frames[0].src"},
       {"value", "store/frames/l2.png"}},
      {{"kind", "config"}, {"path", "apple.testflight.description"}, {"remove", true}},
      {{"kind", "listing"},
       {"store", "apple"},
       {"lang", "en-US"},
       {"field", "whatToTest"},
       {"value", "Start the boss rush."}},
  });
  const Json plan = planned_edit(tool, folder, ops);
  ASSERT_EQ(plan["data"]["errors"], 0) << plan.dump();
  EXPECT_EQ(plan["data"]["changes"][0]["from"], "0.99");
  // There was no German title yet: the edit adds it, and null stands for the missing old value.
  EXPECT_EQ(plan["data"]["changes"][1]["from"], nullptr);
  EXPECT_EQ(plan["data"]["changes"][2]["from"], "P1M");
  EXPECT_EQ(plan["data"]["changes"][3]["from"], "store/frames/levels.png");

  const Json done = saved_edit(tool, folder, ops);
  ASSERT_EQ(done["ok"], true) << done.dump();
  const Json editable = tool.call("project.editable", {{"project", folder}});
  const Json& config = editable["data"]["config"];
  EXPECT_EQ(config["products"][0]["usd"], 1.49);
  // The neighbour keeps its price, so the edit by id changed that one product and not the whole
  // list.
  EXPECT_EQ(config["products"][1]["usd"], 4.99);
  // The new language holds only the edited title. The plan adds nothing to it, and the English
  // name beside it stays.
  EXPECT_EQ(config["products"][2]["listings"]["de"], Json({{"title", "Ohne Werbung"}}));
  EXPECT_EQ(config["products"][2]["listings"]["en"]["name"], "Remove ads");
  EXPECT_EQ(config["subscriptions"][0]["subscriptions"][0]["period"], "P1Y");
  EXPECT_EQ(config["shots"]["scenes"][1]["frames"][0]["src"], "store/frames/l2.png");
  EXPECT_FALSE(config["apple"]["testflight"].contains("description"));
  // This text was sent as a listing edit, so it comes back among the Apple listing values and not
  // in the config.
  EXPECT_EQ(editable["data"]["apple"][0]["values"]["whatToTest"], "Start the boss rush.");
}

// A path that names no list element, or is no path, is an error of the plan: the tool never makes
// up a product or guesses what was meant.
TEST(ToolConfirmedWrites, AnEditPlanWithErrorsCannotBeSaved) {
  ToolProcess tool;
  tool.hello();
  // Five mistakes of different kinds: an unknown id, a position past the end, a bracket that is
  // not closed, an empty step between two dots, and a contact field that does not exist.
  const Json ops =
      Json::array({{{"kind", "config"}, {"path", "products[id=no_such_product].usd"}, {"value", 1}},
                   {{"kind", "config"}, {"path", "shots.scenes[9].id"}, {"value", "x"}},
                   {{"kind", "config"}, {"path", "products[id=coins_small"}, {"value", 1}},
                   {{"kind", "config"}, {"path", "apple..name"}, {"value", "x"}},
                   {{"kind", "contact"}, {"field", "password"}, {"value", "x"}}});
  const Json plan = planned_edit(tool, demo_folder("star-run"), ops);
  EXPECT_EQ(plan["data"]["errors"], 5) << plan.dump();
  // Operations with errors are counted but never listed as changes, so the plan cannot suggest
  // that part of them would be saved.
  EXPECT_EQ(plan["data"]["changes"], Json::array()) << plan.dump();
  // The token is valid for exactly these operations, so the refusal comes from their errors. The
  // demo folder itself can be used because nothing gets written.
  const Json refused = saved_edit(tool, demo_folder("star-run"), ops);
  EXPECT_EQ(refused["ok"], false);
}

// The screenshot editor's edits: the whole scene list, a frame picked by its scene's id, and one
// line of a caption, read back by the next editable read.
TEST(ToolConfirmedWrites, SavedSceneOrderFramesAndCaptionsShowInTheNextEditableRead) {
  ToolProcess tool;
  tool.hello();
  const DemoFolderCopy copy("star-run");
  const std::string folder = copy.path().string();
  const Json before = tool.call("project.editable", {{"project", folder}});
  Json scenes = before["data"]["config"]["shots"]["scenes"];
  // The swap below needs two scenes; with fewer it would reach past the end of the list.
  ASSERT_GE(scenes.size(), 2U) << before.dump();
  std::swap(scenes[0], scenes[1]);
  const Json ops = Json::array({
      {{"kind", "config"}, {"path", "shots.scenes"}, {"value", scenes}},
      {{"kind", "config"},
       {"path", "shots.scenes[id=boss].frames[0].src"},
       {"value", "boss-2.png"}},
      {{"kind", "shotsCopy"},
       {"lang", "en"},
       {"scene", "title"},
       {"field", "title"},
       {"line", 1},
       {"value", "forty new worlds"}},
  });
  const Json plan = planned_edit(tool, folder, ops);
  ASSERT_EQ(plan["data"]["errors"], 0) << plan.dump();
  EXPECT_EQ(plan["data"]["changes"][2]["from"], "forty worlds");

  const Json done = saved_edit(tool, folder, ops);
  ASSERT_EQ(done["ok"], true) << done.dump();
  const Json after = tool.call("project.editable", {{"project", folder}});
  const Json& saved = after["data"]["config"]["shots"]["scenes"];
  // The first scene must now be the one that was second, which shows that the order itself was
  // saved.
  EXPECT_EQ(saved[0]["id"], before["data"]["config"]["shots"]["scenes"][1]["id"]);
  for (const auto& scene : saved) {
    if (scene["id"] == "boss") {
      EXPECT_EQ(scene["frames"][0]["src"], "boss-2.png");
    }
  }
  const Json& title = after["data"]["shotsCopy"]["en"]["title"];
  // Only the second line changed; the first line and the eyebrow stay as they were.
  EXPECT_EQ(title["title"], Json::array({"Run through", "forty new worlds"}));
  EXPECT_EQ(title["eyebrow"], "NEW SEASON");
}

TEST(ToolConfirmedWrites, PullingStoreArtTakesTheMissingImagesAndRescansTheRenders) {
  ToolProcess tool;
  tool.hello();
  const Json params = {{"args", Json::object()}, {"project", demo_folder("star-run")}};
  // Collects the state of every tile in all sets, read anew on each call, so the same lambda
  // serves before and after the pull.
  const auto states = [&tool]() {
    std::vector<std::string> seen;
    const Json live = tool.call("art.live", {{"project", demo_folder("star-run")}});
    for (const auto& set : live["data"]["sets"]) {
      for (const auto& tile : set["tiles"]) seen.push_back(tile["state"]);
    }
    return seen;
  };
  const auto count = [](const std::vector<std::string>& seen, const std::string& state) {
    return std::count(seen.begin(), seen.end(), state);
  };
  const std::vector<std::string> before = states();
  // With nothing missing at the start, the count of 0 after the pull would say nothing.
  ASSERT_GT(count(before, "missing"), 0);
  const Json renders = tool.call("project.renders", {{"project", demo_folder("star-run")}});

  const Json done = tool.call("art.pull", confirmed(params, token_for(tool, "art.pull", params)));
  ASSERT_EQ(done["ok"], true) << done.dump();
  const std::vector<std::string> after = states();
  EXPECT_EQ(count(after, "missing"), 0);
  // Files of the owner's that differ from the store are kept as they are.
  EXPECT_EQ(count(after, "differs"), count(before, "differs"));
  const Json rescanned = tool.call("project.renders", {{"project", demo_folder("star-run")}});
  // The renders are read from a newer scan after the pull; an unchanged value would mean that the
  // tool still answered with the list from before.
  EXPECT_NE(rescanned["data"]["generated"], renders["data"]["generated"]);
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
  // This is the draft that was already open. A submission made for this call would carry an id of
  // its own, even if the count above were right.
  EXPECT_EQ(subs[0]["id"], "3c9a5d10-0007");
  EXPECT_EQ(subs[0]["attributes"]["state"], "WAITING_FOR_REVIEW");
  // The draft was empty until now. Once sent it must no longer be offered as one.
  EXPECT_EQ(status["data"]["emptyDrafts"], Json::array());
  for (const auto& version : status["data"]["versions"]) {
    if (version["attributes"]["versionString"] == "1.9.0") {
      EXPECT_EQ(version["attributes"]["appStoreState"], "WAITING_FOR_REVIEW");
    }
  }
}

// Runs a write for real in the demo folder of Star Run, with its confirm token.
Json confirmed_in_star_run(ToolProcess& tool, const std::string& method, const Json& args) {
  // A token is made for each call, so a test can run the same write twice with the same arguments
  // without being refused for reuse.
  const Json params = {{"args", args}, {"project", demo_folder("star-run")}};
  return tool.call(method, confirmed(params, token_for(tool, method, params)));
}

// The owner's question before a reply goes public quotes the reply and names the review it
// answers; a command argument with quotes in it is written as a shell takes it.
TEST(ToolConfirmedWrites, TheReplyQuestionQuotesTheReplyAndNamesItsReview) {
  ToolProcess tool;
  tool.hello();
  // Drafting comes first: it makes the files that the replies below are written into.
  ASSERT_EQ(confirmed_in_star_run(tool, "reviews.draft", {{"days", 30}})["ok"], true);
  struct Case {
    std::string file;
    std::string reply;
    std::string command;
    std::string question;
  };
  // An apostrophe ends the shell quote, is written as \' and opens the quote again, which gives
  // '\''. A newline stays in the command but becomes a space in the question, so the question
  // keeps to one line. The second review is named without a title, and its id has a colon where
  // its file name has an underscore.
  const std::vector<Case> cases = {
      {"apple-starrun-1001.md", "It's \"fixed\" in 2.5.",
       R"(ferroquill reviews reply --file apple-starrun-1001.md --text 'It'\''s "fixed" in 2.5.' --dry-run)",
       R"([apple] publish this reply to the 2-star review "Crashes on level 40" (starrun-1001): "It's "fixed" in 2.5.")"},
      {"play-gp_AOqpTOSTA004.md", "Glad you like it!\nMore levels soon.",
       "ferroquill reviews reply --file play-gp_AOqpTOSTA004.md --text 'Glad you like it!\nMore "
       "levels soon.' --dry-run",
       R"([play] publish this reply to the 5-star review (gp:AOqpTOSTA004): "Glad you like it! More levels soon.")"},
  };
  for (const auto& c : cases) {
    const Json reply_args = {{"file", c.file}, {"text", c.reply}};
    // Planned first for the command alone. The same arguments are then saved for real, since the
    // question below is built from the stored reply.
    const Json planned =
        tool.call("reviews.reply",
                  {{"args", reply_args}, {"project", demo_folder("star-run")}, {"dryRun", true}});
    EXPECT_EQ(planned["command"], c.command);
    ASSERT_EQ(confirmed_in_star_run(tool, "reviews.reply", reply_args)["ok"], true) << c.file;
    ASSERT_EQ(confirmed_in_star_run(tool, "reviews.approve", {{"file", c.file}})["ok"], true);
    // Sending is only planned here, so the question can be read without the reply going public.
    const Json question = tool.call(
        "owner.reply_send",
        {{"args", {{"file", c.file}}}, {"project", demo_folder("star-run")}, {"dryRun", true}});
    ASSERT_EQ(question["ok"], true) << question.dump();
    EXPECT_NE(question["output"].get<std::string>().find(c.question), std::string::npos)
        << question["output"];
  }
}

TEST(ToolConfirmedWrites, AReplyDraftedApprovedAndSentShowsOnItsReview) {
  ToolProcess tool;
  tool.hello();
  const std::string file = "apple-starrun-1001.md";
  // The order matters: a reply needs its draft, approval needs the reply, and only an approved
  // reply is sent. Each step is asserted, so a failure names the method where the chain broke.
  for (const auto& [method, args] : std::vector<std::pair<std::string, Json>>{
           {"reviews.draft", {{"days", 30}}},
           {"reviews.reply", {{"file", file}, {"text", "Thanks! 2.5 fixes the crash."}}},
           {"reviews.approve", {{"file", file}}},
           {"owner.reply_send", {{"file", file}}}}) {
    ASSERT_EQ(confirmed_in_star_run(tool, method, args)["ok"], true) << method;
  }
  const Json reviews =
      tool.call("reviews.list", {{"args", {{"days", 30}}}, {"project", demo_folder("star-run")}});
  // Stays null if the review is not in the list or has no reply. value() then throws, and the test
  // fails instead of comparing an empty text.
  Json reply;
  for (const auto& review : reviews["data"]) {
    if (review["id"] == "starrun-1001") reply = review["reply"];
  }
  EXPECT_EQ(reply.value("text", ""), "Thanks! 2.5 fixes the crash.") << reviews.dump();
  const Json drafts = tool.call("reviews.drafts", {{"project", demo_folder("star-run")}});
  // The draft is kept after sending and marked as sent, so the same reply is not shown as still
  // waiting.
  EXPECT_FALSE(drafts["data"]["drafts"][0]["sent"].is_null()) << drafts.dump();
}

TEST(ToolConfirmedWrites, CreatedTestFlightGroupsLeaveTheMissingListForTheGroups) {
  ToolProcess tool;
  tool.hello();
  const Json before = tool.call("apple.testflight_status", {{"project", demo_folder("star-run")}});
  // Exactly one group is missing at the start, which is why one more group and an empty missing
  // list are expected below.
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

// The names of the stored product page tests with their state and whether they have started.
Json ppo_tests(ToolProcess& tool) {
  const Json status = tool.call("apple.ppo_status", {{"project", demo_folder("star-run")}});
  Json tests = Json::array();
  for (const auto& test : status["data"]["tests"]) {
    // Dates are reduced to whether they are set, because a start or stop during the test gets a
    // time that differs from run to run.
    tests.push_back(
        {test["name"], test["state"], !test["startDate"].is_null(), !test["endDate"].is_null()});
  }
  return tests;
}

TEST(ToolConfirmedWrites, AProductPageTestIsCreatedStartedAndStoppedForGood) {
  ToolProcess tool;
  tool.hello();
  // No name is passed. The sample holds two tests, and the new one goes by "Test 3", the name the
  // calls below use.
  const Json created =
      confirmed_in_star_run(tool, "apple.ppo_create", {{"variants", "b"}, {"traffic", 40}});
  ASSERT_EQ(created["ok"], true) << created.dump();
  const Json status = tool.call("apple.ppo_status", {{"project", demo_folder("star-run")}});
  EXPECT_EQ(status["data"]["tests"].back()["trafficProportion"], 40);
  EXPECT_EQ(status["data"]["tests"].back()["treatments"],
            Json::parse(R"([{"name": "b", "locales": 0}])"));

  ASSERT_EQ(confirmed_in_star_run(tool, "owner.ppo_start", {{"experiment", "Test 3"}})["ok"], true);
  // Started but not ended: the start date is set and the end date is not. After the stop both are.
  EXPECT_EQ(ppo_tests(tool).back(), Json({"Test 3", "ACCEPTED", true, false}));
  ASSERT_EQ(confirmed_in_star_run(tool, "owner.ppo_stop", {{"experiment", "Test 3"}})["ok"], true);
  EXPECT_EQ(ppo_tests(tool).back(), Json({"Test 3", "STOPPED", true, true}));

  // A stopped test never starts again, and a test that is not running cannot be stopped.
  const Json before = ppo_tests(tool);
  EXPECT_EQ(confirmed_in_star_run(tool, "owner.ppo_start", {{"experiment", "Test 3"}})["ok"],
            false);
  EXPECT_EQ(confirmed_in_star_run(tool, "owner.ppo_stop", {{"experiment", "Neon icon"}})["ok"],
            false);
  EXPECT_EQ(confirmed_in_star_run(tool, "owner.ppo_start", {{"experiment", "No such test"}})["ok"],
            false);
  EXPECT_EQ(ppo_tests(tool), before);
}

TEST(ToolConfirmedWrites, ANewProductPageTestTakesOneToThreeVariantsAndAShareOfOneToAHundred) {
  ToolProcess tool;
  tool.hello();
  // Each set of arguments breaks a single rule, just outside its limit: no variant, four variants,
  // a share of 0 and a share of 101.
  for (const Json& args :
       {Json{{"variants", ""}}, Json{{"variants", "a,b,c,d"}},
        Json{{"variants", "b"}, {"traffic", 0}}, Json{{"variants", "b"}, {"traffic", 101}}}) {
    const Json params = {{"args", args}, {"project", demo_folder("star-run")}};
    const Json plan = tool.call("apple.ppo_create", params);
    // One blocker each, so a bad value is reported once and does not set off complaints about the
    // others.
    EXPECT_EQ(plan["data"]["blockers"].size(), 1U) << args.dump();
    EXPECT_EQ(confirmed_in_star_run(tool, "apple.ppo_create", args)["ok"], false) << args.dump();
  }
  // The two tests of the sample and no third: none of the four refused calls left a test behind.
  EXPECT_EQ(ppo_tests(tool).size(), 2U);
}

TEST(ToolConfirmedWrites, AnUploadedDataSafetyFormIsTheSameAsTheConfigAfterwards) {
  ToolProcess tool;
  tool.hello();
  const Json folder = {{"project", demo_folder("star-run")}};
  const Json before = tool.call("project.declarations", folder)["data"]["dataSafety"]["uploaded"];
  // One difference is needed at the start, or the empty list after the upload would prove nothing.
  ASSERT_EQ(before["changes"].size(), 1U) << before.dump();
  // Neither dryRun nor a token is sent, which makes this a plan; the stored form must be the same
  // afterwards, its time included.
  tool.call("play.data_safety", {{"args", Json::object()}, {"project", demo_folder("star-run")}});
  EXPECT_EQ(tool.call("project.declarations", folder)["data"]["dataSafety"]["uploaded"], before)
      << "a dry run changed the store";

  ASSERT_EQ(confirmed_in_star_run(tool, "play.data_safety", Json::object())["ok"], true);
  const Json after = tool.call("project.declarations", folder)["data"]["dataSafety"]["uploaded"];
  EXPECT_EQ(after["changes"], Json::array());
  // The time of the upload moves on as well, so the form counts as sent again and not merely as
  // equal.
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
  // The plan shows the same changes as the status read, so what the owner confirms is what the
  // folder was said to differ in.
  EXPECT_EQ(plan["data"]["diff"], before["apple"]["changes"]);

  ASSERT_EQ(confirmed_in_star_run(tool, "apple.game_center", Json::object())["ok"], true);
  const Json after = tool.call("games.status", folder)["data"];
  EXPECT_EQ(after["apple"]["changes"], Json::array());
  EXPECT_EQ(after["apple"]["leaderboards"], 3);
  EXPECT_EQ(after["apple"]["achievements"], 6);
  // Goes through the items one by one, since an empty list of changes could hide an item that
  // still has an action or a language waiting.
  for (const auto& item : after["items"]) {
    EXPECT_EQ(item["apple"]["action"], "keep") << item.dump();
    EXPECT_EQ(item["apple"]["locales"], Json::array()) << item.dump();
  }
  // The sync was for Apple alone, so everything read about Play must be exactly what it was
  // before.
  EXPECT_EQ(after["play"], before["play"]);
}

TEST(ToolConfirmedWrites, AGameServicesSyncOfAFolderWithoutGameServicesFails) {
  ToolProcess tool;
  tool.hello();
  // Each method is paired with a demo folder that has no game services for it. The plan fails
  // already, so no token is made.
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
  // Nothing is confirmed here: the calls carry only the form's name, and the plan's data is all
  // that is compared.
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
