#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>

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

}  // namespace
