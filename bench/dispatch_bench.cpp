/*
 * Times page calls on their way through invoke_handler: a synchronous command, an asynchronous one
 * that is waited for, and bursts of 64 asynchronous ones. Each benchmark sets up its own command
 * table, program state and caller, then sends calls whose answer callback counts the answer or
 * wakes the waiting loop. The setup stays outside the timing, while building each call is part of
 * it.
 */
#include <benchmark/benchmark.h>

#include <future>
#include <memory>

#include "app/dispatcher.hpp"
#include "bench_support.hpp"
#include "commands/command_table.hpp"
#include "commands/program_commands.hpp"
#include "platform/caller.hpp"

namespace {

using namespace fq;
using nlohmann::json;

// Reads what a typical command reads and answers a small record.
commands::CommandWork read_three(const commands::Args& args) {
  const std::string method = args.text("method");
  const auto project = args.optional_text("projectId");
  const auto live = args.optional_boolean("live");
  // The work captures copies and nothing of `args`, so it does not depend on the arguments still
  // being there when an asynchronous command runs later.
  return [method, live](commands::AppState&, const platform::Caller&) -> nlohmann::ordered_json {
    return {{"method", method}, {"live", live.value_or(false)}};
  };
}

commands::CommandTable bench_table() {
  // The program's commands share the table, so the lookup walks real neighbours.
  commands::CommandTable table = commands::program_commands();
  // Both commands share one reader and one check and differ only in name and kind, so a gap
  // between their timings comes from how the two kinds are run.
  constexpr commands::CommandSpec kCommands[] = {
      {"bench_sync", commands::CommandKind::sync, "main", commands::CallerCheck::own_page,
       read_three},
      {"bench_async", commands::CommandKind::async, "main", commands::CallerCheck::own_page,
       read_three},
  };
  table.add(kCommands);
  return table;
}

// `args` comes in by const reference and is left unchanged, so a benchmark can send the same
// arguments in every iteration; the cost of passing them into the call is timed too.
platform::PageCall make_call(const char* command, const json& args,
                             const std::shared_ptr<const platform::Caller>& caller,
                             platform::AnswerChannel answer) {
  return {command, args, caller, std::move(answer)};
}

void BM_DispatchSync(benchmark::State& run) {
  const auto table = bench_table();
  commands::AppState state;
  const auto caller = std::make_shared<bench::MainPageCaller>();
  const json args = {{"method", "reviews.list"}, {"projectId", "0123456789abcdef"}, {"live", true}};
  std::size_t answered = 0;
  for (auto _ : run) {
    // Nothing waits in this loop. The callback counts into a local by reference, which relies on
    // the synchronous command answering before the function ends.
    auto call = make_call("bench_sync", args, caller, [&](platform::Answer) { ++answered; });
    app::invoke_handler(table, state, call);
  }
  benchmark::DoNotOptimize(answered);
  run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BM_DispatchSync);

// Dispatch, the task on the runtime, and the answer back to the waiting caller.
void BM_DispatchAsyncRoundTrip(benchmark::State& run) {
  const auto table = bench_table();
  commands::AppState state;
  const auto caller = std::make_shared<bench::MainPageCaller>();
  const json args = {{"method", "reviews.list"}, {"projectId", "0123456789abcdef"}, {"live", true}};
  for (auto _ : run) {
    // A promise takes a value only once, so every iteration needs a new one. The callback shares
    // ownership because the waiting thread can wake and drop its own pointer while set_value is
    // still returning.
    auto promise = std::make_shared<std::promise<platform::Answer>>();
    auto answer = promise->get_future();
    auto call = make_call("bench_async", args, caller, [promise](platform::Answer given) {
      promise->set_value(std::move(given));
    });
    app::invoke_handler(table, state, call);
    answer.wait();
  }
  run.SetItemsProcessed(run.iterations());
}
// The benchmark thread spends much of a round trip asleep in wait(), which its CPU time would
// leave out, so elapsed time is measured.
BENCHMARK(BM_DispatchAsyncRoundTrip)->UseRealTime();

// Many asynchronous calls in flight at once: dispatch keeps handing tasks over while earlier
// ones still run, as when a page fires its reads together.
void BM_DispatchAsyncBurst(benchmark::State& run) {
  const auto table = bench_table();
  commands::AppState state;
  const auto caller = std::make_shared<bench::MainPageCaller>();
  const json args = {{"method", "reviews.list"}, {"live", true}};
  constexpr int kBurst = 64;
  for (auto _ : run) {
    // Starts at the full 64 before the first call goes out. Early answers may arrive while later
    // calls are still being sent, and a counter raised call by call could touch zero too soon.
    auto left = std::make_shared<std::atomic<int>>(kBurst);
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    for (int i = 0; i < kBurst; ++i) {
      auto call = make_call("bench_async", args, caller, [left, done](platform::Answer) {
        // The atomic decrement yields the new value, so exactly one callback sees 0, whichever
        // thread it runs on. That matters because a second set_value would throw.
        if (--*left == 0) done->set_value();
      });
      app::invoke_handler(table, state, call);
    }
    // Bursts do not overlap: the next one starts only when all 64 answers are in.
    finished.wait();
  }
  // One iteration is 64 calls, so the rate is per call and can be set beside the single round
  // trip.
  run.SetItemsProcessed(run.iterations() * kBurst);
}
BENCHMARK(BM_DispatchAsyncBurst)->UseRealTime();

}  // namespace
