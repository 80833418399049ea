#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "commands/app_state.hpp"
#include "tool/sidecar.hpp"
#include "tool/sidecar_ensure.hpp"
#include "tool/tool_error.hpp"

namespace {

using namespace fq;
using namespace std::chrono_literals;

// A small read the stand-in tool answers from its sample store without pacing its output.
const nlohmann::json kReadParams = {
    {"virtual",
     {{"apple", {{"appId", "6450001234"}, {"bundleId", "com.demostudio.starrun"}}},
      {"name", "com.demostudio.starrun"}}}};

struct RunningSidecar {
  RunningSidecar() {
    state.sidecar_slot.launch.tool = FQ_TOOL_PATH;
    sidecar = tool::sidecar_ensure(state.sidecar_slot, state.data_dir, state.shell);
  }
  ~RunningSidecar() {
    tool::sidecar_stop(*sidecar);
    sidecar->wait_ended(5s);
  }
  commands::AppState state;
  std::shared_ptr<tool::Sidecar> sidecar;
};

RunningSidecar& running_sidecar() {
  static RunningSidecar running;
  return running;
}

// One request line out, one reply line back, matched by id. With several threads, that many
// requests are in flight at once on the one child.
void BM_SidecarRoundTrip(benchmark::State& run) {
  tool::Sidecar& sidecar = *running_sidecar().sidecar;
  for (auto _ : run) {
    benchmark::DoNotOptimize(tool::sidecar_request(sidecar, "apple.adhoc_options", kReadParams));
  }
  run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BM_SidecarRoundTrip)->Threads(1)->Threads(8)->UseRealTime();

// The wire alone: a method the tool refuses at once, so the time is the two lines, the tool's
// parse and the matching of the error reply.
void BM_SidecarErrorRoundTrip(benchmark::State& run) {
  tool::Sidecar& sidecar = *running_sidecar().sidecar;
  for (auto _ : run) {
    try {
      tool::sidecar_request(sidecar, "no.such_method", nlohmann::json::object());
    } catch (const tool::ToolError& error) {
      benchmark::DoNotOptimize(error.code());
    }
  }
  run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BM_SidecarErrorRoundTrip)->Threads(1)->Threads(8)->UseRealTime();

// From the start of the child to the checked greeting: what the first command waits for.
void BM_SidecarHandshake(benchmark::State& run) {
  commands::AppState state;
  state.sidecar_slot.launch.tool = FQ_TOOL_PATH;
  for (auto _ : run) {
    const std::shared_ptr<tool::Sidecar> sidecar =
        tool::sidecar_ensure(state.sidecar_slot, state.data_dir, state.shell);
    run.PauseTiming();
    tool::sidecar_stop(*sidecar);
    sidecar->wait_ended(5s);
    run.ResumeTiming();
  }
}
BENCHMARK(BM_SidecarHandshake)->Unit(benchmark::kMillisecond)->UseRealTime();

// A small read asked while the tool's answer to another is one unbroken base64 run of 50 MiB (an
// image's data): the time the small read takes. Its answer must not wait for the big one to be
// read and cleaned of key texts. The small read is asked once the big answer is out of the tool.
void BM_SmallReadBesideABigAnswer(benchmark::State& run) {
  setenv("FERROQUILL_SIM_BIG_TEXT", "apple.status:50", 1);
  setenv("FERROQUILL_SIM_BIG_TEXT_FORM", "base64", 1);
  setenv("FERROQUILL_SIM_STEP_MS", "0", 1);
  commands::AppState state;
  state.sidecar_slot.launch.tool = FQ_TOOL_PATH;
  const std::shared_ptr<tool::Sidecar> sidecar =
      tool::sidecar_ensure(state.sidecar_slot, state.data_dir, state.shell);
  unsetenv("FERROQUILL_SIM_BIG_TEXT");
  unsetenv("FERROQUILL_SIM_BIG_TEXT_FORM");
  unsetenv("FERROQUILL_SIM_STEP_MS");
  double big_seconds = 0;
  for (auto _ : run) {
    const auto asked = std::chrono::steady_clock::now();
    auto big = std::async(std::launch::async, [&] {
      return tool::sidecar_request(*sidecar, "apple.status", kReadParams);
    });
    // The tool makes and writes the big answer in well under this.
    std::this_thread::sleep_for(1500ms);
    const auto small_asked = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(tool::sidecar_request(*sidecar, "play.status", kReadParams));
    run.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - small_asked).count());
    const nlohmann::json answer = big.get();
    big_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    if (answer["data"]["padding"].get_ref<const std::string&>().size() != std::size_t{50} << 20) {
      run.SkipWithError("the big answer lost its padding");
    }
  }
  run.counters["big_answer_s"] = benchmark::Counter(big_seconds / double(run.iterations()));
  tool::sidecar_stop(*sidecar);
  sidecar->wait_ended(5s);
}
BENCHMARK(BM_SmallReadBesideABigAnswer)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
