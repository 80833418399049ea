#include "app/setup.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window_options.hpp"
#include "cache/read_cache.hpp"
#include "cache/reads_key_rule.hpp"
#include "config/app_config.hpp"
#include "credentials/secret_store.hpp"
#include "platform/headless/headless_shell.hpp"
#include "state/save_state.hpp"
#include "support/temp_dir.hpp"
#include "tray/tray_menu.hpp"
#include "util/file_io.hpp"
#include "util/time_text.hpp"

namespace fq::app {
namespace {

using fq::testing::read_file;
using fq::testing::write_file;
using platform::headless::ShellStep;
using ::testing::HasSubstr;
using ::testing::Not;

// The environment setup reads, pointed at a fresh user's folders and put back afterwards.
class UserFolders {
 public:
  UserFolders() {
    set("HOME", dir / "home");
    set("XDG_DATA_HOME", dir / "data");
    set("XDG_CONFIG_HOME", dir / "config");
    set("FERROQUILL_CREDENTIALS_DIR", std::nullopt);
    set("FERROQUILL_REGISTRY", std::nullopt);
    std::filesystem::create_directories(dir / "home");
  }
  ~UserFolders() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  UserFolders(const UserFolders&) = delete;
  UserFolders& operator=(const UserFolders&) = delete;

  void set(const std::string& name, const std::optional<std::filesystem::path>& value) {
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

  std::filesystem::path data_dir() const { return dir / "data" / "dev.ferroquill.desktop"; }
  std::filesystem::path home() const { return dir / "home"; }
  std::string host_log() const { return read_file(data_dir() / "logs" / "host.log"); }

  fq::testing::TempDir dir;

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

void write_new_file(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  write_file(path, bytes);
}

// The program as the shell hands it to setup: the main window made, hidden, nothing else.
struct Start {
  explicit Start(std::vector<std::string> args)
      : shell(std::make_shared<platform::headless::HeadlessShell>(args)),
        options{std::move(args), std::make_shared<credentials::MemorySecretStore>()} {
    shell->create_window(main_window_options());
    state.shell = shell;
  }
  util::ErrorText run() { return setup(state, options); }
  std::vector<ShellStep> steps_after_main() const {
    auto steps = shell->steps();
    steps.erase(steps.begin());  // the shell's own "create_window main"
    return steps;
  }

  std::shared_ptr<platform::headless::HeadlessShell> shell;
  SetupOptions options;
  commands::AppState state;
};

TEST(Setup, BringsUpTrayCardAndMainWindowThenListensForLinks) {
  UserFolders folders;
  Start start({"/opt/fq/ferroquill-desktop"});
  ASSERT_FALSE(start.run());

  EXPECT_EQ(start.steps_after_main(), (std::vector<ShellStep>{
                                          {"create_tray_icon", "main"},
                                          {"create_window", "card"},
                                          {"unminimize_window", "main"},
                                          {"show_window", "main"},
                                          {"focus_window", "main"},
                                          {"listen_deep_links", ""},
                                          {"start_deep_links", ""},
                                      }));
  EXPECT_EQ(start.shell->tray_icons(),
            (std::vector<platform::TrayIconOptions>{{"main", "ferroquill"}}));
  const auto card = start.shell->window("card");
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->visible);
  EXPECT_EQ(card->url, "fqapp://localhost/card.html");
  EXPECT_EQ(card->options.title, "ferroquill");
  EXPECT_EQ(card->rect.width, 360u);
  EXPECT_EQ(card->rect.height, 480u);
  // The card's page waits, so that it does not hold up the main page's first paint.
  EXPECT_FALSE(card->page_asked);
  EXPECT_TRUE(start.shell->window("main")->page_asked);
  EXPECT_TRUE(start.shell->window("main")->visible);
  EXPECT_TRUE(start.shell->events().empty());

  // The shared state, and the files of a first start.
  EXPECT_EQ(start.state.data_dir, folders.data_dir());
  EXPECT_EQ(start.state.home_dir, folders.home());
  EXPECT_EQ(start.state.credentials_dir, folders.home() / ".ferroquill" / "credentials");
  EXPECT_EQ(start.state.registry_path, folders.home() / ".ferroquill" / "projects.json");
  EXPECT_TRUE(std::filesystem::exists(folders.data_dir() / "cache.sqlite"));
  EXPECT_TRUE(std::filesystem::exists(folders.home() / ".ferroquill" / "projects.json"));
  const auto autostart = folders.dir / "config" / "autostart" / "dev.ferroquill.desktop.desktop";
  EXPECT_THAT(read_file(autostart), HasSubstr("--hidden"));

  const std::string log = folders.host_log();
  const auto starting = log.find("ferroquill desktop " FQ_VERSION " starting (linux ");
  const auto autostart_line = log.find("autostart at logon set (--hidden, tray)");
  ASSERT_NE(starting, std::string::npos) << log;
  ASSERT_NE(autostart_line, std::string::npos) << log;
  EXPECT_LT(starting, autostart_line);
  EXPECT_THAT(log, Not(HasSubstr("warn")));
}

// Other users of the machine may see that the program's folders exist, and nothing more.
TEST(Setup, AFreshStartLeavesNothingForOtherUsersToRead) {
  UserFolders folders;
  Start start({"/opt/fq/ferroquill-desktop", "--hidden"});
  ASSERT_FALSE(start.run());
  // A cached read brings SQLite's -wal and -shm files along.
  ASSERT_FALSE(cache::cache_put_read(start.state.reads_cache, "p", "m", nlohmann::json::object(),
                                     nlohmann::json{{"x", 1}}, "2026-01-01T00:00:00Z"));
  ASSERT_TRUE(std::filesystem::exists(folders.data_dir() / "cache.sqlite-wal"));
  ASSERT_FALSE(state::save_state(start.state.data_dir, *start.state.saved_state.lock()));

  std::vector<std::string> listing;
  for (const auto& root : {folders.data_dir(), folders.home() / ".ferroquill"}) {
    listing.push_back(root.string());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      listing.push_back(entry.path().string());
    }
  }
  EXPECT_GT(listing.size(), 6u);
  for (const auto& path : listing) {
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0) << path;
    EXPECT_EQ(info.st_mode & 0077, 0u) << path << " has mode " << std::oct << (info.st_mode & 0777);
  }
}

TEST(Setup, NarrowsTheDataFolderItsLogsAndTheLogsAnEarlierStartLeftOpen) {
  UserFolders folders;
  const auto logs = folders.data_dir() / "logs";
  const struct {
    std::filesystem::path path;
    mode_t mode;
    bool folder;
  } left[] = {{folders.data_dir(), 0755, true},
              {logs, 0755, true},
              {logs / "host.log", 0644, false},
              {logs / "host.1.log", 0644, false},
              {logs / "page.log", 0640, false}};
  for (const auto& each : left) {
    if (each.folder) {
      std::filesystem::create_directories(each.path);
    } else {
      write_file(each.path, "older start\n");
    }
    ASSERT_EQ(::chmod(each.path.c_str(), each.mode), 0) << each.path;
  }

  Start start({"/opt/fq/ferroquill-desktop", "--hidden"});
  ASSERT_FALSE(start.run());
  for (const auto& each : left) {
    struct stat info {};
    ASSERT_EQ(::stat(each.path.c_str(), &info), 0) << each.path;
    EXPECT_EQ(info.st_mode & 07777, each.folder ? 0700u : 0600u) << each.path;
  }
}

// The data folder may be a link the user made (to another disk, say): what it leads to holds the
// saved state and the logs all the same.
TEST(Setup, NarrowsTheFolderALinkedDataFolderLeadsTo) {
  UserFolders folders;
  const auto target = folders.dir / "elsewhere" / "ferroquill-data";
  std::filesystem::create_directories(target / "logs");
  write_file(target / "logs" / "host.log", "older start\n");
  std::filesystem::create_directories(folders.data_dir().parent_path());
  std::filesystem::create_directory_symlink(target, folders.data_dir());
  for (const auto& [path, mode] : {std::pair{target, 0755}, std::pair{target / "logs", 0755},
                                   std::pair{target / "logs" / "host.log", 0644}}) {
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
  }

  Start start({"/opt/fq/ferroquill-desktop", "--hidden"});
  ASSERT_FALSE(start.run());
  for (const auto& [path, mode] : {std::pair{target, 0700u}, std::pair{target / "logs", 0700u},
                                   std::pair{target / "logs" / "host.log", 0600u}}) {
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
    EXPECT_EQ(info.st_mode & 07777, mode) << path;
  }
  EXPECT_TRUE(std::filesystem::is_symlink(folders.data_dir())) << "the link stays";
  EXPECT_THAT(folders.host_log(), Not(HasSubstr("warn")));
}

// A kill between an atomic write's temporary file and its rename leaves that file for good, a
// complete copy of what was written: the next start removes those of every file the program
// writes that way, and nothing of other programs beside them.
TEST(Setup, RemovesWhatKilledWritesLeftBesideEveryFileItWrites) {
  UserFolders folders;
  const auto credentials = folders.home() / ".ferroquill" / "credentials";
  const auto autostart = folders.dir / "config" / "autostart";
  const std::vector<std::filesystem::path> left = {
      credentials / ".demo-app-store.json.tmp-0123456789abcdef",
      credentials / "demo-app-store" / ".app-store-connect.p8.tmp-0123456789abcdef",
      credentials / "demo-play" / ".play-service-account.json.tmp-fedcba9876543210",
      folders.data_dir() / "..window-state.json.tmp-0123456789abcdef",
      folders.data_dir() / ".state.json.tmp-0123456789abcdef",
      folders.home() / ".ferroquill" / ".projects.json.tmp-0123456789abcdef",
      autostart / ".dev.ferroquill.desktop.desktop.tmp-0123456789abcdef",
  };
  const std::vector<std::filesystem::path> kept = {
      credentials / "demo-app-store.json",
      credentials / ".demo-app-store.json.tmp-0123456789ABCDEF",
      credentials / ".tmp-0123456789abcdef",
      // The user's own files, named as a temporary sibling of a file the program never writes.
      credentials / ".notes.txt.tmp-0123456789abcdef",
      credentials / ".Not a profile.json.tmp-0123456789abcdef",
      credentials / "demo-play" / ".backup.json.tmp-0123456789abcdef",
      autostart / ".other.desktop.tmp-0123456789abcdef",
      autostart / "other.desktop",
  };
  for (const auto& path : left) write_new_file(path, "a complete copy\n");
  for (const auto& path : kept) write_new_file(path, "kept\n");
  std::filesystem::create_directory_symlink(folders.dir.path(),
                                            credentials / ".demo-play.json.tmp-1111111111111111");

  Start start({"/opt/fq/ferroquill-desktop", "--hidden"});
  ASSERT_FALSE(start.run());
  for (const auto& path : left) EXPECT_FALSE(std::filesystem::exists(path)) << path;
  for (const auto& path : kept) EXPECT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_TRUE(std::filesystem::is_symlink(credentials / ".demo-play.json.tmp-1111111111111111"));
  EXPECT_THAT(folders.host_log(), HasSubstr("unfinished saves of an earlier run removed: 7"));
}

// Reads an older version stored before keys were cut out of them may hold the keys of accounts
// removed or given new keys since, which no cut with today's keys finds: such a cache is emptied
// at the next start, once. So is one the earlier build noted as cut (rule 1), which cut only the
// keys of its day. A cache noted under today's rule keeps its reads.
TEST(Setup, EmptiesOnceAReadCacheStoredBeforeKeysWereCutOut) {
  const struct {
    int noted_rule;
    bool kept;
  } cases[] = {{0, false}, {1, false}, {cache::kKeyRuleVersion, true}};
  const nlohmann::json with_old_key = {
      {"log",
       "signing in with -----BEGIN PRIVATE KEY-----\nMIGTAgEAMBMGByqGSM49\n-----END "
       "PRIVATE KEY-----"}};
  for (const auto& c : cases) {
    UserFolders folders;
    {
      ASSERT_FALSE(util::ensure_private_dir(folders.data_dir()));
      cache::ReadsCache older;
      *older.lock() = cache::connect_reads_cache(folders.data_dir(), true);
      ASSERT_FALSE(cache::cache_put_read(older, "acct:removed", "apps.list",
                                         nlohmann::json::object(), with_old_key,
                                         util::utc_now_text()));
      older.lock()->execute_batch("PRAGMA user_version = " + std::to_string(c.noted_rule));
    }
    const auto stored = [](Start& start) {
      return cache::cache_get_read(start.state.reads_cache, "acct:removed", "apps.list",
                                   nlohmann::json::object())
          .found;
    };
    Start first({"/opt/fq/ferroquill-desktop", "--hidden"});
    ASSERT_FALSE(first.run());
    const auto read = stored(first);
    EXPECT_EQ(read.has_value(), c.kept) << c.noted_rule;
    if (read) {
      EXPECT_EQ(read->value, with_old_key) << "a cut cache is not read through again";
    }

    // Reads stored after the emptying stay at the next start.
    ASSERT_FALSE(cache::cache_put_read(first.state.reads_cache, "acct:removed", "apps.list",
                                       nlohmann::json::object(), {{"apps", 1}},
                                       util::utc_now_text()));
    Start second({"/opt/fq/ferroquill-desktop", "--hidden"});
    ASSERT_FALSE(second.run());
    ASSERT_TRUE(stored(second)) << c.noted_rule;
    EXPECT_EQ(stored(second)->value, (nlohmann::json{{"apps", 1}}));
  }
}

TEST(Setup, AHiddenStartShowsNothingButKeepsTheTrayAndCard) {
  UserFolders folders;
  Start start({"/opt/fq/ferroquill-desktop", "--hidden"});
  ASSERT_FALSE(start.run());
  EXPECT_EQ(start.steps_after_main(), (std::vector<ShellStep>{
                                          {"create_tray_icon", "main"},
                                          {"create_window", "card"},
                                          {"listen_deep_links", ""},
                                          {"start_deep_links", ""},
                                      }));
  EXPECT_FALSE(start.shell->window("main")->visible);
  EXPECT_FALSE(start.shell->window("card")->visible);
}

TEST(Setup, TheTrayCarriesTheDefaultMenuAndItsHandlers) {
  UserFolders folders;
  Start start({"/opt/fq/ferroquill-desktop", "--hidden"});
  ASSERT_FALSE(start.run());
  const auto tree = *start.state.menu_panel.nodes.lock();
  EXPECT_EQ(tray::write_menu_nodes(tree), tray::write_menu_nodes(tray::normalized_tray_menu({})));
  // A tray that reports clicks opens the panels: it carries no native menu.
  EXPECT_FALSE(start.shell->tray_icon_state().menu);
  EXPECT_FALSE(start.state.menu_panel.native);

  platform::TrayIconEvent click;
  click.icon = {100, 0, 24, 24};
  start.shell->tray_icon_event(click);
  EXPECT_TRUE(start.shell->window("card")->visible);
  EXPECT_FALSE(start.shell->window("main")->visible);

  start.shell->choose_menu_item("show-main");
  EXPECT_TRUE(start.shell->window("main")->visible);
  start.shell->hide_window("main");
  start.shell->click_notification();
  EXPECT_TRUE(start.shell->window("main")->visible);

  start.shell->choose_menu_item("tray-quit");
  EXPECT_EQ(start.shell->exit_codes(), std::vector<int>{0});
}

TEST(Setup, ATrayWithoutClicksCarriesTheNativeMenuAndBringsBackNoPins) {
  UserFolders folders;
  Start start({"/opt/fq/ferroquill-desktop", "--hidden"});
  std::filesystem::create_directories(folders.data_dir());
  write_file(folders.data_dir() / "state.json",
             R"({"version":2,"menuPins":[{"path":["apps"],"x":10,"y":20}]})");
  start.shell->set_tray_reports_clicks(false);
  ASSERT_FALSE(start.run());
  EXPECT_TRUE(start.state.menu_panel.native);
  const auto menu = start.shell->tray_icon_state().menu;
  ASSERT_TRUE(menu);
  EXPECT_EQ(tray::write_menu_nodes(*menu),
            tray::write_menu_nodes(*start.state.menu_panel.nodes.lock()));
  EXPECT_TRUE(start.state.menu_panel.panels.lock()->records.empty());
}

TEST(Setup, BringsBackThePinnedPanelsOnceTheTrayIconExists) {
  UserFolders folders;
  Start start({"/opt/fq/ferroquill-desktop", "--hidden"});
  std::filesystem::create_directories(folders.data_dir());
  write_file(folders.data_dir() / "state.json",
             R"({"version":2,"menuPins":[{"path":["apps"],"x":10,"y":20},)"
             R"({"path":["apps"],"x":30,"y":40},{"path":[],"x":50,"y":60}]})");
  ASSERT_FALSE(start.run());
  const auto panels = *start.state.menu_panel.panels.lock();
  ASSERT_EQ(panels.records.size(), 2u);  // the twin comes back once
  EXPECT_EQ(panels.records.at("menu-1").position, (menu_panel::ScreenPoint{10, 20}));
  EXPECT_EQ(panels.records.at("menu-2").path, std::vector<std::string>{});
  start.shell->drain_main_queue();
  EXPECT_TRUE(start.shell->window("menu-1"));
  EXPECT_TRUE(start.shell->window("menu-2"));
}

TEST(Setup, FailsWithTheTrayIconsOwnError) {
  UserFolders folders;
  Start start({"/opt/fq/ferroquill-desktop"});
  start.shell->fail_tray("no tray here");
  EXPECT_EQ(start.run(), "no tray here");
  EXPECT_FALSE(start.shell->window("card"));
}

TEST(Setup, AStartLinkIsHandledLastAndLaterLinksReachTheListener) {
  UserFolders folders;
  Start start({"/opt/fq/ferroquill-desktop", "ferroquill://settings"});
  ASSERT_FALSE(start.run());
  auto steps = start.steps_after_main();
  const std::vector<ShellStep> tail(steps.end() - 6, steps.end());
  EXPECT_EQ(tail, (std::vector<ShellStep>{
                      {"listen_deep_links", ""},
                      {"start_deep_links", ""},
                      {"unminimize_window", "main"},
                      {"show_window", "main"},
                      {"focus_window", "main"},
                      {"emit_to", "main deep-link"},
                  }));
  EXPECT_EQ(start.shell->events().back().payload, "settings");

  // A second start hands its one link over to the listener setup registered.
  start.shell->hand_over_deep_links({"/usr/bin/ferroquill-desktop", "ferroquill://accounts"});
  EXPECT_EQ(start.shell->events().back().payload, "accounts");
}

TEST(Setup, EmptyOverridesAreIgnoredAndSetOnesWin) {
  UserFolders folders;
  folders.set("FERROQUILL_CREDENTIALS_DIR", std::filesystem::path());
  folders.set("FERROQUILL_REGISTRY", folders.dir / "shared" / "registry.json");
  Start start({"/opt/fq/ferroquill-desktop", "--hidden"});
  ASSERT_FALSE(start.run());
  EXPECT_EQ(start.state.credentials_dir, folders.home() / ".ferroquill" / "credentials");
  EXPECT_EQ(start.state.registry_path, folders.dir / "shared" / "registry.json");
  EXPECT_TRUE(std::filesystem::exists(folders.dir / "shared" / "registry.json"));
}

TEST(Setup, AnUnusableDataFolderStartsWithAnInMemoryCache) {
  UserFolders folders;
  // The data folder's parent is a file: nothing can be made there, not even the logs.
  write_file(folders.dir / "blocked", "");
  folders.set("XDG_DATA_HOME", folders.dir / "blocked");
  Start start({"/opt/fq/ferroquill-desktop", "--hidden"});
  ASSERT_FALSE(start.run());
  EXPECT_FALSE(std::filesystem::exists(folders.dir / "blocked" / "dev.ferroquill.desktop"));
  // The cache works, in memory.
  EXPECT_FALSE(cache::cache_put_read(start.state.reads_cache, "p", "m", {}, 1, "t"));
  EXPECT_TRUE(cache::cache_get_read(start.state.reads_cache, "p", "m", {}).found);
  EXPECT_TRUE(start.shell->window("card"));
}

TEST(Setup, TheUsersOffSwitchForStartAtLogonIsKept) {
  UserFolders folders;
  const auto entry = folders.dir / "config" / "autostart" / "dev.ferroquill.desktop.desktop";
  std::filesystem::create_directories(entry.parent_path());
  write_file(entry, "[Desktop Entry]\nExec=old\nHidden=true\n");
  Start start({"/opt/fq/ferroquill-desktop", "--hidden"});
  ASSERT_FALSE(start.run());
  EXPECT_EQ(read_file(entry), "[Desktop Entry]\nExec=old\nHidden=true\n");
  EXPECT_THAT(folders.host_log(),
              HasSubstr("autostart at logon left off (turned off in the desktop's startup "
                        "settings)"));
}

}  // namespace
}  // namespace fq::app
