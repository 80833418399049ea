#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.hpp"
#include "cache/read_cache.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/program_commands.hpp"
#include "platform/caller.hpp"
#include "platform/headless/headless_shell.hpp"
#include "tool/sidecar.hpp"
#include "tool/sidecar_ensure.hpp"
#include "util/random.hpp"

namespace {

using namespace fq;
using namespace std::chrono_literals;
using nlohmann::json;

constexpr int kApps = 500;
constexpr int kParallel = 8;

// An App Store app the stand-in's sample store does not list: the tool answers from the config
// without copying a sample app under its store lock, so the tool's share stays small beside
// the host's.
void write_config(const std::string& folder, int number) {
  const json config = {{"apple",
                        {{"appId", std::to_string(6450100000 + number)},
                         {"bundleId", "com.example.app" + std::to_string(number)}}}};
  std::ofstream(std::filesystem::path(folder) / "ferroquill.config.json") << config.dump();
}

// 500 app folders in a temporary folder, the read cache beside them, `parallel` at 8 and the
// stand-in tool running, without pacing its output lines.
struct Portfolio {
  Portfolio()
      : root(std::filesystem::temp_directory_path() / ("fq-portfolio-" + util::random_hex_id())) {
    ::setenv("FERROQUILL_SIM_STEP_MS", "0", 1);
    std::filesystem::create_directories(root / "data");
    state.shell = shell;
    platform::WindowOptions main_window;
    main_window.label = "main";
    main_window.page = "index.html";
    shell->create_window(main_window);
    state.data_dir = root / "data";
    *state.reads_cache.lock() = cache::connect_reads_cache(state.data_dir, true);
    {
      auto saved = state.saved_state.lock();
      saved->settings.refresh.parallel = kParallel;
      for (int i = 0; i < kApps; ++i) {
        state::Project project;
        project.id = util::random_hex_id();
        project.path = (root / ("app" + std::to_string(i))).string();
        project.name = "App " + std::to_string(i);
        std::filesystem::create_directories(project.path);
        write_config(project.path, i);
        paths.push_back(project.path);
        saved->projects.push_back(std::move(project));
      }
    }
    state.sidecar_slot.launch.tool = FQ_TOOL_PATH;
    sidecar = tool::sidecar_ensure(state.sidecar_slot, state.data_dir, state.shell);
  }
  ~Portfolio() {
    tool::sidecar_stop(*sidecar);
    sidecar->wait_ended(5s);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }

  std::filesystem::path root;
  std::shared_ptr<platform::headless::HeadlessShell> shell =
      std::make_shared<platform::headless::HeadlessShell>();
  std::vector<std::string> paths;
  std::shared_ptr<tool::Sidecar> sidecar;
  commands::AppState state;
};

Portfolio& portfolio() {
  static Portfolio running;
  return running;
}

void report_per_app(benchmark::State& run) {
  run.counters["per_app"] = benchmark::Counter(
      kApps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The command's body as the dispatcher runs it: inputs under the state lock, 500 tasks behind
// 8 permits, a progress event and cache rows per app, the answer in start order and its row.
void BM_PortfolioStatusLive(benchmark::State& run) {
  Portfolio& p = portfolio();
  const auto table = commands::program_commands();
  const commands::CommandSpec* command = table.find("portfolio_status");
  const bench::MainPageCaller caller;
  const platform::Payload args = json{{"live", true}, {"job", "bench"}};
  for (auto _ : run) {
    const auto answer = command->read(commands::Args("portfolio_status", args))(p.state, caller);
    if (answer["apps"].size() != kApps) run.SkipWithError("an app is missing from the answer");
  }
  report_per_app(run);
}
BENCHMARK(BM_PortfolioStatusLive)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same 500 requests sent straight to the sidecar by 8 threads, nothing else.
// The difference to the command is the host's own cost.
void BM_PortfolioDirectRequests(benchmark::State& run) {
  Portfolio& p = portfolio();
  for (auto _ : run) {
    std::atomic<int> next{0};
    std::vector<std::thread> senders;
    for (int t = 0; t < kParallel; ++t) {
      senders.emplace_back([&] {
        for (int i; (i = next++) < kApps;) {
          const json params = {{"credentials", json::object()},
                               {"live", true},
                               {"projects", json::array({p.paths[i]})}};
          benchmark::DoNotOptimize(
              tool::sidecar_request(*p.sidecar, "portfolio.status", params, "bench:p"));
        }
      });
    }
    for (auto& sender : senders) sender.join();
  }
  report_per_app(run);
}
BENCHMARK(BM_PortfolioDirectRequests)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
