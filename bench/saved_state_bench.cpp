/*
 * Times saving and loading the program's state with a large made-up portfolio, first through the
 * disk and then as text alone, which shows how much of the cost is the file system's. The record
 * is built before each timed loop. Each disk benchmark has a folder of its own under the temporary
 * directory and removes it at the end.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_support.hpp"
#include "state/load_state.hpp"
#include "state/save_state.hpp"
#include "state/state_json.hpp"
#include "state/state_reading.hpp"

namespace {

namespace fs = std::filesystem;
using namespace fq::state;

// A large portfolio: 1,000 app folders, 100 store accounts, 10 studios, a few overrides and pins.
SavedState large_state() {
  SavedState state;
  for (unsigned i = 0; i < 10; ++i) {
    state.studios.push_back({"studio" + std::to_string(i), "Studio " + std::to_string(i), "teal",
                             std::nullopt, "2026-01-01T00:00:00Z"});
  }
  for (unsigned i = 0; i < 100; ++i) {
    // Even numbers become Play accounts and odd ones Apple accounts; the account ids chosen for
    // the folders below depend on this.
    const bool play = i % 2 == 0;
    state.accounts.push_back({fq::bench::hex_id(0xa000 + i), "Account " + std::to_string(i),
                              play ? AccountKind::play : AccountKind::apple, "2026-01-01T00:00:00Z",
                              "studio" + std::to_string(i % 10), "profile-" + std::to_string(i),
                              play ? std::optional<std::string>("4815162342") : std::nullopt});
  }
  for (unsigned i = 0; i < 1000; ++i) {
    // Doubling the remainder picks an even, so Play, account first and the odd Apple one next to
    // it second. Folder 53 gives 53 % 50 = 3, so accounts 0xa006 and 0xa007. The highest pair is
    // 0xa062 and 0xa063, still within the 100 accounts made above.
    state.projects.push_back({fq::bench::hex_id(0xb000 + i),
                              "/home/bench/games/game-" + std::to_string(i),
                              "Game " + std::to_string(i), fq::bench::hex_id(0xa000 + (i % 50) * 2),
                              fq::bench::hex_id(0xa001 + (i % 50) * 2), "2026-02-03T04:05:06Z"});
    // Every tenth folder gets a link, 100 in all, each to the Apple account 0xa001. Folder 20
    // links app "20" of that account to folder id 0xb014.
    if (i % 10 == 0) {
      state.overrides.links.push_back({"ios:" + fq::bench::hex_id(0xa001) + ":" + std::to_string(i),
                                       fq::bench::hex_id(0xb000 + i)});
    }
  }
  // 0xa063 is the last of the 100 accounts and 0xb001 the second folder, so both entries name
  // records that exist in this state.
  state.overrides.ignored = {"account:" + fq::bench::hex_id(0xa063),
                             "project:" + fq::bench::hex_id(0xb001) + ":ios"};
  state.menu_pins = {{{"apps"}, -1200, 40}, {{"apps", "studio3"}, 300, 80}};
  return state;
}

// Only builds the path. The benchmarks do not create the folder themselves and rely on save_state
// for that.
fs::path bench_folder(const char* name) {
  return fs::temp_directory_path() / name;
}

// The whole save: text, temporary file, flush to the disk, rename.
void BM_SaveState(benchmark::State& state) {
  const fs::path folder = bench_folder("fq-bench-save-state");
  const SavedState record = large_state();
  for (auto _ : state) {
    // A true result means the save failed.
    if (save_state(folder, record)) state.SkipWithError("save failed");
  }
  // Every iteration saves the same record, so its text is built once more, outside the timing, to
  // get the bytes per save.
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(state_file_text(record).size()));
  fs::remove_all(folder);
}
BENCHMARK(BM_SaveState)->Unit(benchmark::kMillisecond);

// The start-up load of a clean current-format file: read, parse, check, count missing folders.
void BM_LoadStateFile(benchmark::State& state) {
  const fs::path folder = bench_folder("fq-bench-load-state");
  const SavedState record = large_state();
  // Written once, untimed, so the loop below reads the same file each time. After a failed save
  // the loop does not run.
  if (save_state(folder, record)) state.SkipWithError("save failed");
  // Nothing here creates the app folders that large_state names, so the check for missing folders
  // has 1,000 paths to look up.
  for (auto _ : state) benchmark::DoNotOptimize(load_state_file(folder));
  fs::remove_all(folder);
}
BENCHMARK(BM_LoadStateFile)->Unit(benchmark::kMillisecond);

// The two halves without the disk.
void BM_StateFileText(benchmark::State& state) {
  const SavedState record = large_state();
  for (auto _ : state) benchmark::DoNotOptimize(state_file_text(record));
}
BENCHMARK(BM_StateFileText)->Unit(benchmark::kMillisecond);

void BM_ReadStateText(benchmark::State& state) {
  // The text comes from the program's own writer, so the reader is timed on the format that a save
  // produces.
  const std::string text = state_file_text(large_state());
  for (auto _ : state) benchmark::DoNotOptimize(read_state_text(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadStateText)->Unit(benchmark::kMillisecond);

}  // namespace
