// What the stand-in tool answers from its sample store, and who may see what: store keys decide
// which apps a call reaches, and no key text ever leaves the tool.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "commands/folders/project_reveal.hpp"
#include "confirm/base64url.hpp"
#include "sample_data.hpp"
#include "sample_keys.hpp"
#include "support/temp_dir.hpp"
#include "tool_process.hpp"

namespace fq::testing {
namespace {

using Json = nlohmann::json;

std::set<std::string> app_ids(const Json& result) {
  std::set<std::string> ids;
  for (const auto& app : result["apps"]) ids.insert(app["id"].get<std::string>());
  return ids;
}

TEST(ToolSampleStore, EachKeySeesTheAppsOfItsAccount) {
  ToolProcess tool;
  tool.hello();
  const Json apple =
      tool.call("apps.list", {{"args", {{"icons", true}}}, {"credentials", apple_credentials()}});
  EXPECT_EQ(apple["store"], "ios");
  EXPECT_EQ(app_ids(apple), (std::set<std::string>{"6450001234", "6450005678", "6450009012"}));
  for (const auto& app : apple["apps"]) {
    EXPECT_EQ(app["platform"], Json::array({"IOS"}));
    EXPECT_TRUE(app["icon"].get<std::string>().starts_with("data:image/"));
  }

  const Json play = tool.call("apps.list", {{"credentials", play_credentials()}});
  EXPECT_EQ(play["store"], "android");
  EXPECT_EQ(app_ids(play),
            (std::set<std::string>{"com.demostudio.starrun", "com.demostudio.tidenotes",
                                   "com.demostudio.wordgarden"}));

  const Json stranger = tool.call(
      "apps.list", {{"credentials", play_credentials("someone@else.iam.gserviceaccount.com")}});
  EXPECT_TRUE(stranger["apps"].empty());
  EXPECT_EQ(stranger["warnings"].size(), 1u);

  const Json none = tool.reply(tool.request("apps.list", Json::object()));
  EXPECT_EQ(none["error"]["code"], -32602);
}

TEST(ToolSampleStore, AnAppSharedWithASecondAccountIsReachedThroughEitherKey) {
  const Json shared = sample_app("star-run")["apple"];
  const Json own = sample_app("moon-maps")["apple"];
  const Json other = sample_app("pocket-ledger")["apple"];
  ASSERT_EQ(shared["sharedWith"], Json::array({own["account"]}));
  const std::string agency_key = "NWAGENCY03";
  ToolProcess tool;
  tool.hello();

  const Json listed = tool.call("apps.list", {{"credentials", apple_credentials(agency_key)}});
  EXPECT_EQ(app_ids(listed), (std::set<std::string>{own["appId"].get<std::string>(),
                                                    shared["appId"].get<std::string>()}));

  struct Case {
    const char* key_id;
    Json side;
    bool reached;
  };
  for (const Case& c : std::initializer_list<Case>{{"DEMOKEY001", shared, true},
                                                   {agency_key.c_str(), shared, true},
                                                   {agency_key.c_str(), own, true},
                                                   {agency_key.c_str(), other, false}}) {
    const Json app = {{"apple", {{"appId", c.side["appId"]}, {"bundleId", c.side["bundleId"]}}}};
    const Json status =
        tool.call("apple.status", {{"virtual", app}, {"credentials", apple_credentials(c.key_id)}});
    EXPECT_EQ(status["ok"], c.reached) << c.key_id << " " << c.side["bundleId"] << status;
  }
}

TEST(ToolSampleStore, KeyChecksTellWorkingKeysFromEveryKindOfBrokenOne) {
  ToolProcess tool;
  tool.hello();
  Json no_p8 = apple_credentials();
  no_p8.erase("ASC_P8");
  struct Case {
    const char* name;
    Json credentials;
    const char* status;
  };
  const std::vector<Case> cases = {
      {"App Store key", apple_credentials(), "ok"},
      {"App Store key without .p8", no_p8, "error"},
      {"revoked App Store key", apple_credentials("REVOKED001"), "revoked"},
      {"unknown App Store key", apple_credentials("NOSUCHKEY1"), "revoked"},
      {"Play key", play_credentials(), "ok"},
      {"Play key without apps",
       play_credentials("new-key@demo-studio-412019.iam.gserviceaccount.com"), "no-apps"},
      {"Play key nobody invited", play_credentials("stranger@x.iam.gserviceaccount.com"),
       "permission"},
      {"Play key that is not JSON", {{"PLAY_SERVICE_ACCOUNT", "not json"}}, "error"},
  };
  for (const auto& c : cases) {
    const Json result = tool.call("account.check", {{"credentials", c.credentials}});
    EXPECT_EQ(result["ok"], true) << c.name;
    EXPECT_EQ(result["status"], c.status) << c.name << ": " << result.dump();
    EXPECT_TRUE(result["message"].is_string()) << c.name;
  }
}

TEST(ToolSampleStore, AStoreSideTheKeysCannotReachIsAFailedReadOrAnErrorPart) {
  ToolProcess tool;
  tool.hello();
  const Json app = star_run_virtual();
  const Json apple_only =
      tool.call("apple.status", {{"virtual", app}, {"credentials", play_credentials()}});
  EXPECT_EQ(apple_only["ok"], false);
  EXPECT_NE(apple_only["error"].get<std::string>().find("no App Store Connect key"),
            std::string::npos);

  const Json health = tool.call("health", {{"virtual", app}, {"credentials", play_credentials()}});
  EXPECT_EQ(health["ok"], true);
  EXPECT_TRUE(health["data"]["play"].contains("crash"));
  EXPECT_TRUE(health["data"]["apple"]["error"].is_string());

  // Without credentials a call works with the app folder's own keys and sees both stores.
  const Json both = tool.call("apple.status", {{"virtual", app}});
  EXPECT_EQ(both["ok"], true);
  EXPECT_FALSE(both["data"]["versions"].empty());
}

TEST(ToolSampleStore, PortfolioReadsFoldersFromTheirConfigsAndLiveFromTheStores) {
  TempDir dir;
  write_file(dir / "ferroquill.config.json",
             Json{{"app", {{"name", "Star Run"}}},
                  {"profile", "game"},
                  {"apple", {{"appId", "6450001234"}, {"bundleId", "com.demostudio.starrun"}}},
                  {"play", {{"packageName", "com.demostudio.starrun"}}},
                  {"products", {{{"id", "coins_small"}}}}}
                 .dump());
  ToolProcess tool;
  tool.hello();
  const Json offline =
      tool.call("portfolio.status", {{"projects", {dir.path().string(), "/no/such/folder"}}});
  ASSERT_EQ(offline["apps"].size(), 2u);
  const Json& entry = offline["apps"][0];
  EXPECT_EQ(entry["app"]["name"], "Star Run");
  EXPECT_EQ(entry["summary"]["profile"], "game");
  EXPECT_EQ(entry["summary"]["productIds"], Json::array({"coins_small"}));
  EXPECT_EQ(entry["release"]["source"], "config");
  EXPECT_FALSE(offline["apps"][1]["errors"].empty());
  ASSERT_EQ(tool.progress.size(), 3u);  // n of total per app, then the closing line
  EXPECT_EQ(tool.progress[1]["n"], 2);
  EXPECT_EQ(tool.progress[1]["total"], 2);

  const Json live = tool.call(
      "portfolio.status",
      {{"projects", {dir.path().string()}}, {"live", true}, {"credentials", play_credentials()}});
  const Json& read = live["apps"][0];
  EXPECT_EQ(read["release"]["source"], "live");
  EXPECT_FALSE(read["storeErrors"]["ios"].get<std::string>().empty());
  EXPECT_EQ(read["storeErrors"]["android"], "");
  EXPECT_EQ(read["release"]["current"]["version"], "2.5.0");  // rolling out counts as on sale
  EXPECT_EQ(read["release"]["next"]["version"], "2.5.1");
  for (const auto& release : read["release"]["all"]) EXPECT_EQ(release["store"], "android");
}

TEST(ToolSampleStore, AReportPutsItsAnswerBesideTheResultsOwnMembersAndWritesItsPage) {
  const Json stored = sample_app("star-run")["reads"]["report"]["data"];
  ASSERT_TRUE(stored.contains("path"));
  const DemoFolderCopy copy("star-run");
  ToolProcess tool;
  tool.hello();
  const Json report = tool.call("report", {{"project", copy.path().string()}});
  EXPECT_EQ(report["ok"], true);
  EXPECT_EQ(report["command"], "ferroquill report");
  EXPECT_EQ(report["data"], stored);
  for (const auto& [key, value] : stored.items()) EXPECT_EQ(report[key], value) << key;

  // The page is where the answer says, a path the program agrees to open in the browser, with
  // every finding of the readiness read and the state of each store the report names.
  const std::string rel = report["path"].get<std::string>();
  const auto rel_parts = fq::commands::plain_relative_parts(rel);
  ASSERT_TRUE(rel_parts) << rel;
  EXPECT_TRUE(fq::commands::is_openable_path(*rel_parts, false)) << rel;
  const std::filesystem::path page = copy.path() / rel;
  ASSERT_TRUE(std::filesystem::is_regular_file(page)) << page;
  const std::string html = read_file(page);
  EXPECT_TRUE(html.starts_with("<!doctype html>"));
  EXPECT_NE(html.find("<h1>Star Run: store readiness</h1>"), std::string::npos) << html;
  const auto star_run = sample_app("star-run");
  for (const auto& finding : star_run["reads"]["validate"]["data"]["findings"]) {
    EXPECT_NE(html.find(finding["msg"].get<std::string>()), std::string::npos) << finding;
  }
  EXPECT_NE(html.find("<h2>App Store</h2>\n<p>Ready to submit.</p>"), std::string::npos);
  EXPECT_NE(html.find("<h2>Google Play</h2>\n<p>1 blocker to fix before a submission.</p>"),
            std::string::npos);
  EXPECT_NE(html.find("<a href=\"https://demostudio.example/star-run/privacy\">"),
            std::string::npos);
}

// The SVG text of a "data:image/svg+xml;base64," URL.
std::string svg_of(const Json& result) {
  const std::string url = result["data"]["dataUrl"].get<std::string>();
  const std::string prefix = "data:image/svg+xml;base64,";
  EXPECT_TRUE(url.starts_with(prefix)) << url.substr(0, 40);
  std::string encoded = url.substr(prefix.size());
  std::erase(encoded, '=');
  for (char& c : encoded) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  const auto bytes = confirm::base64url_decode(encoded);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The pictures look like a store's: a screenshot names its scene and the app, an icon holds the
// app's initials, each at the size the renders and the live art list for it.
TEST(ToolSampleStore, PicturesNameTheAppAndHaveTheSizesTheStoredArtLists) {
  ToolProcess tool;
  tool.hello();
  const Json folder = demo_folder("star-run");
  const Json live_icon = "https://store-art.demostudio.example/star-run/apple/icon.png";
  struct Case {
    std::string method;
    Json args;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"project.render",
       {{"file", "en/base/apple/01-title.png"}},
       {R"(width="1320" height="2868")", ">Title</text>", ">Star Run</text>"}},
      {"project.render",
       {{"file", "en/base/play/05-leaderboard.png"}},
       {R"(width="1080" height="1920")", ">Leaderboard</text>", ">Star Run</text>"}},
      {"project.icon", Json::object(), {R"(width="1024" height="1024")", ">SR</text>"}},
      {"art.thumb", {{"url", live_icon}}, {R"(width="512" height="512")", ">SR</text>"}},
  };
  for (const auto& c : cases) {
    const Json result = tool.call(c.method, {{"args", c.args}, {"project", folder}});
    ASSERT_EQ(result["ok"], true) << c.method << result.dump();
    const std::string svg = svg_of(result);
    for (const auto& part : c.shown) {
      EXPECT_NE(svg.find(part), std::string::npos) << c.method << " " << c.args << ": " << part;
    }
  }
}

TEST(ToolSampleStore, EqualizedAppStorePricesOnlyWhenAskedFor) {
  ToolProcess tool;
  tool.hello();
  const auto kinds = [&](const Json& args) {
    std::map<std::string, int> counted;
    const Json prices =
        tool.call("prices.current", {{"args", args}, {"project", demo_folder("star-run")}});
    for (const auto& row : prices["data"]["rows"]) counted[row["kind"].get<std::string>()] += 1;
    return counted;
  };
  const auto all = kinds({{"with_automatic", true}});
  EXPECT_GT(all.count("auto") ? all.at("auto") : 0, 0);
  const auto manual_only = kinds(Json::object());
  EXPECT_EQ(manual_only.count("auto"), 0u);
  EXPECT_EQ(manual_only.at("manual"), all.at("manual"));
}

// The rest of the machine is the sample's, but the program's own downloads are real files: an
// install shows in the next report, and only for the tools the download brought.
TEST(ToolSampleStore, LocalToolsAreTheSampleMachinesExceptTheProgramsOwnCopies) {
  const TempDir tools;
  const auto bin = tools / "bin";
  std::filesystem::create_directories(bin);
  std::ofstream(bin / "ffmpeg") << "#!/bin/sh\n";
  std::filesystem::permissions(bin / "ffmpeg", std::filesystem::perms::owner_all);
  const Json sample = sample_tools();
  const auto report_with = [](std::initializer_list<ToolProcess::Variable> env) {
    ToolProcess tool(env);
    tool.hello();
    return tool.call("system.tools");
  };

  struct Case {
    std::string name;
    Json report;
    std::map<std::string, std::string> sources;  // tool id to "source", "" for missing
  };
  const std::vector<Case> cases = {
      {"nothing downloaded",
       report_with({}),
       {{"ffmpeg", "path"}, {"ffprobe", "path"}, {"chrome", ""}, {"git", "path"}}},
      {"FFmpeg downloaded without ffprobe",
       report_with({{"FERROQUILL_TOOL_PATH", bin.string()}}),
       {{"ffmpeg", "app"}, {"ffprobe", "path"}, {"chrome", ""}, {"git", "path"}}},
      {"a Chrome path that is no file",
       report_with({{"FERROQUILL_CHROME", (tools / "chrome").string()}}),
       {{"ffmpeg", "path"}, {"ffprobe", "path"}, {"chrome", ""}, {"git", "path"}}},
  };
  const char* home = std::getenv("HOME");
  for (const auto& c : cases) {
    const Json& report = c.report;
    ASSERT_EQ(report["tools"].size(), sample["tools"].size()) << c.name;
    for (const auto& entry : report["tools"]) {
      const auto id = entry["id"].get<std::string>();
      if (!c.sources.contains(id)) continue;
      const std::string& source = c.sources.at(id);
      EXPECT_EQ(entry["found"], !source.empty()) << c.name << " " << id;
      EXPECT_EQ(entry["source"], source.empty() ? Json(nullptr) : Json(source))
          << c.name << " " << id;
      // The program's copy is current whatever the sample machine's was.
      if (source == "app") {
        EXPECT_EQ(entry["status"], "ok") << c.name;
        EXPECT_EQ(entry["path"], (bin / "ffmpeg").string()) << c.name;
      }
    }
    // Sample paths under the home folder are the user's.
    EXPECT_EQ(report["androidSdk"]["path"],
              std::string(home != nullptr ? home : "") + "/Android/Sdk")
        << c.name;
  }
}

TEST(ToolSampleStore, GooglePlayReviewsGoBackSevenDaysAndTheAppStoreThirty) {
  ToolProcess tool;
  tool.hello();
  const Json result =
      tool.call("reviews.list", {{"args", {{"days", 30}}}, {"virtual", star_run_virtual()}});
  std::size_t apple = 0;
  std::size_t play = 0;
  std::string previous = "9999";
  for (const auto& review : result["data"]) {
    (review["store"] == "apple" ? apple : play)++;
    EXPECT_LE(review["date"].get<std::string>(), previous) << "newest first";
    previous = review["date"];
  }
  EXPECT_EQ(apple, 4u);
  EXPECT_EQ(play, 4u);
  const Json week =
      tool.call("reviews.list", {{"args", {{"days", 7}}}, {"virtual", star_run_virtual()}});
  EXPECT_EQ(week["data"].size(), 7u);  // the App Store review of 11 days ago drops out
}

TEST(ToolSampleStore, NoKeyTextEverLeavesTheTool) {
  TempDir dir;
  write_file(dir / "ferroquill.config.json",
             Json{{"play", {{"packageName", "com.demostudio.starrun"}}}}.dump());
  ToolProcess tool({{"FERROQUILL_SIM_STDERR_LINES", "2"}});
  tool.hello();
  Json credentials = apple_credentials();
  credentials.update(play_credentials());
  const Json virtual_app = star_run_virtual();
  std::vector<std::pair<std::string, Json>> calls = {
      {"apps.list", {{"credentials", credentials}}},
      {"account.check", {{"credentials", apple_credentials()}}},
      {"account.check", {{"credentials", play_credentials()}}},
      {"apple.status", {{"virtual", virtual_app}, {"credentials", credentials}}},
      {"portfolio.status",
       {{"projects", {dir.path().string()}}, {"live", true}, {"credentials", credentials}}},
      {"owner.play_rollout",
       {{"args", {{"action", "halt"}}}, {"virtual", virtual_app}, {"credentials", credentials}}},
  };
  std::string everything;
  for (const auto& [method, params] : calls)
    everything += tool.reply(tool.request(method, params)).dump();
  tool.close_stdin();
  ASSERT_EQ(tool.wait_exit(), 0);
  for (const auto& progress : tool.progress) everything += progress.dump();
  everything += tool.stderr_text();
  EXPECT_EQ(everything.find(kKeyMarker), std::string::npos);
  EXPECT_EQ(everything.find("BEGIN PRIVATE KEY"), std::string::npos);
}

TEST(ToolSampleStore, DeclarationsNameTheDemoAccountButNeverItsPassword) {
  ToolProcess tool;
  tool.hello();
  for (const char* slug : {"star-run", "tide-notes", "pocket-ledger"}) {
    const Json read = tool.call("project.declarations", {{"project", demo_folder(slug)}});
    ASSERT_EQ(read["ok"], true) << slug;
    const Json& review = read["data"]["review"];
    EXPECT_TRUE(review.contains("demoAccount")) << slug;
    for (const auto& [name, value] : review.items()) {
      EXPECT_EQ(name.find("assword"), std::string::npos) << slug << ": " << review.dump();
    }
  }
}

}  // namespace
}  // namespace fq::testing
