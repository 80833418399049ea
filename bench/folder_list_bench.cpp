#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/dispatcher.hpp"
#include "bench_support.hpp"
#include "commands/app_state.hpp"
#include "commands/program_commands.hpp"
#include "platform/caller.hpp"
#include "state/overrides.hpp"
#include "state/save_state.hpp"

namespace {

namespace fs = std::filesystem;
using namespace fq;
using nlohmann::json;

constexpr unsigned kFolders = 500;
constexpr unsigned kStoreApps = 1000;
// Files written less than this long ago are read again on every list (their change time may
// not yet tell a later write apart), so the workspace is left to settle before the timing.
constexpr auto kSettleTime = std::chrono::milliseconds(2100);

std::string folder_id(unsigned i) {
  return bench::hex_id(0xf000 + i);
}

std::string apple_app_id(unsigned i) {
  return std::to_string(1'000'000'000 + i);
}

void write_text(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A home with 500 app folders (a config file and a "package.json" each, every fifth pinning
// another tool version), the registry listing them and 1,000 store apps of two credential
// profiles, the profiles' accounts, ten studios, and a saved state already in line with the
// registry, as after the first start.
struct Workspace {
  Workspace() {
    fs::remove_all(root);
    fs::create_directories(data_dir);
    fs::create_directories(credentials_dir);
    json folders = json::array();
    for (unsigned i = 0; i < kFolders; ++i) {
      const fs::path folder = root / "apps" / ("app-" + std::to_string(i));
      fs::create_directories(folder);
      write_text(folder / "ferroquill.config.ts",
                 "export default { name: 'App " + std::to_string(i) + "' };\n");
      const std::string pin = i % 5 == 0 ? "^0.9." + std::to_string(i) : "*";
      write_text(folder / "package.json",
                 json{{"name", "app-" + std::to_string(i)},
                      {"devDependencies", {{"ferroquill", pin}, {"typescript", "^5.4.0"}}}}
                     .dump(2));
      folders.push_back({{"added", "2026-01-02T03:04:05Z"},
                         {"id", folder_id(i)},
                         {"name", "App " + std::to_string(i)},
                         {"path", folder.string()}});
      saved.projects.push_back({folder_id(i), folder.string(), "App " + std::to_string(i),
                                std::nullopt, std::nullopt, "2026-01-02T03:04:05Z"});
    }
    json store_apps = json::array();
    for (unsigned i = 0; i < kStoreApps; ++i) {
      const bool apple = i % 2 == 0;
      store_apps.push_back(
          {{"store", apple ? "apple" : "play"},
           {"appId", apple ? apple_app_id(i) : "com.bench.game" + std::to_string(i)},
           {"name", "Store app " + std::to_string(i)},
           {"account", apple ? "apple-main" : "play-main"}});
    }
    write_text(registry_path,
               json{{"projects", folders}, {"storeApps", store_apps}, {"version", 1}}.dump(2));

    write_text(credentials_dir / "apple-main.json",
               json{{"ASC_ISSUER_ID", "69a6de70-03db-47e3-e053-5b8c7c11a4d1"},
                    {"ASC_KEY_ID", "2X9R4HXF34"},
                    {"ASC_P8", "~/keys/AuthKey_2X9R4HXF34.p8"}}
                   .dump());
    write_text(credentials_dir / "play-main.json",
               json{{"PLAY_SERVICE_ACCOUNT", "~/keys/play-service-account.json"}}.dump());
    saved.accounts = {{apple_account, "Apple", state::AccountKind::apple, "2026-01-01T00:00:00Z",
                       std::nullopt, "apple-main", std::nullopt},
                      {play_account, "Play", state::AccountKind::play, "2026-01-01T00:00:00Z",
                       std::nullopt, "play-main", std::nullopt}};
    for (unsigned i = 0; i < 10; ++i) {
      saved.studios.push_back({bench::hex_id(0x5000 + i), "Studio " + std::to_string(i), "teal",
                               std::nullopt, "2026-01-01T00:00:00Z"});
    }
    if (state::save_state(data_dir, saved)) throw std::runtime_error("state not saved");
    std::this_thread::sleep_for(kSettleTime);
  }
  ~Workspace() { fs::remove_all(root); }

  void change_every_stamp() const {
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(registry_path, now);
    for (const state::Project& project : saved.projects) {
      fs::last_write_time(fs::path(project.path) / "package.json", now);
    }
  }

  // A started program on this workspace, its saved state as loaded at start.
  std::unique_ptr<commands::AppState> program() const {
    auto app = std::make_unique<commands::AppState>();
    app->data_dir = data_dir;
    app->credentials_dir = credentials_dir;
    app->home_dir = root;
    app->registry_path = registry_path;
    *app->saved_state.lock() = saved;
    return app;
  }

  const fs::path root =
      fs::temp_directory_path() / ("fq-bench-folders-" + std::to_string(getpid()));
  const fs::path data_dir = root / "data";
  const fs::path credentials_dir = root / "credentials";
  const fs::path registry_path = root / "projects.json";
  const std::string apple_account = bench::hex_id(0xa000);
  const std::string play_account = bench::hex_id(0xa001);
  state::SavedState saved;
};

const Workspace& workspace() {
  static const Workspace made;
  return made;
}

// One page call through the program's dispatch, as the main page makes it; fails the run when
// the answer is an error.
void call(benchmark::State& run, commands::AppState& app, const char* command, json args) {
  static const commands::CommandTable table = commands::program_commands();
  static const auto caller = std::make_shared<bench::MainPageCaller>();
  bool failed = false;
  platform::PageCall page_call{command, std::move(args), caller,
                               [&](platform::Answer answer) { failed = !answer.ok; }};
  app::invoke_handler(table, app, page_call);
  if (failed) run.SkipWithError(command);
}

// The first list of a started program: nothing of the files is known yet. The reads a process
// keeps outlive one program's state, so each start comes after every file the list reads got a
// new stamp, which no kept read matches; the files then settle again for what follows.
void BM_ProjectsListCold(benchmark::State& run) {
  const Workspace& files = workspace();
  for (auto _ : run) {
    run.PauseTiming();
    files.change_every_stamp();
    auto app = files.program();
    run.ResumeTiming();
    call(run, *app, "projects_list", json::object());
    run.PauseTiming();
    app.reset();
    run.ResumeTiming();
  }
  std::this_thread::sleep_for(kSettleTime);
}
BENCHMARK(BM_ProjectsListCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A list when nothing changed on disk since the last one.
void BM_ProjectsListUnchanged(benchmark::State& run) {
  const Workspace& files = workspace();
  auto app = files.program();
  call(run, *app, "projects_list", json::object());
  for (auto _ : run) call(run, *app, "projects_list", json::object());
}
BENCHMARK(BM_ProjectsListUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime();

// The user's overrides as the page sends them after one more change.
using OverridesChange = void (*)(state::Overrides&, const Workspace&, unsigned folder);

void link_folder(state::Overrides& overrides, const Workspace& files, unsigned folder) {
  overrides.links.push_back(
      {"ios:" + files.apple_account + ":" + apple_app_id(folder * 2), folder_id(folder)});
}

void assign_studio(state::Overrides& overrides, const Workspace& files, unsigned folder) {
  overrides.app_studio.push_back(
      {"project:" + folder_id(folder), files.saved.studios[folder % 10].id});
}

// The folders changed one by one, each change one `overrides_set` with everything before it.
void BM_OverridesChangeEach(benchmark::State& run, OverridesChange change) {
  const Workspace& files = workspace();
  auto app = files.program();
  call(run, *app, "projects_list", json::object());
  state::Overrides overrides;
  unsigned folder = 0;
  for (auto _ : run) {
    if (folder == kFolders) {
      run.PauseTiming();
      overrides = {};
      folder = 0;
      run.ResumeTiming();
    }
    change(overrides, files, folder++);
    call(run, *app, "overrides_set", {{"overrides", state::record_json(overrides)}});
  }
}
BENCHMARK_CAPTURE(BM_OverridesChangeEach, link, link_folder)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kFolders);
BENCHMARK_CAPTURE(BM_OverridesChangeEach, studio, assign_studio)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kFolders);

}  // namespace
