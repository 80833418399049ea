/*
 * Times writing to and reading from the read cache on disk, with values of about 1 KiB and 100
 * KiB. Each benchmark opens an empty cache in a temporary folder and goes round the same 64 keys,
 * so the number of rows stays bounded however many iterations run.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "cache/read_cache.hpp"

namespace {

using fq::cache::ReadsCache;
using nlohmann::json;

// A read result of about `bytes` bytes of JSON text.
json read_value(std::size_t bytes) {
  json items = json::array();
  // Stops at the first item that reaches `bytes`, so the data overshoots by less than one item.
  // For 1024, ten items of 52 bytes and ten of 53, commas included, make 1050.
  for (std::size_t size = 0; size < bytes;) {
    json item = {{"versionCode", items.size()}, {"status", "completed"}, {"notes", "ok"}};
    size += item.dump().size() + 1;
    items.push_back(std::move(item));
  }
  return {{"ok", true}, {"data", items}};
}

struct BenchCache {
  // Must stay declared before `cache`: members are initialised in that order, and opening the
  // cache uses this path.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "fq-bench-cache";
  ReadsCache cache;

  BenchCache() : cache(open(folder)) {}
  ~BenchCache() { std::filesystem::remove_all(folder); }

  static fq::cache::SqliteConnection open(const std::filesystem::path& folder) {
    // Clears what an interrupted run may have left, so old rows cannot affect the timing.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return fq::cache::connect_reads_cache(folder, true);
  }
};

// Each put replaces the row of one of 64 keys, as repeated reads of a portfolio do.
void BM_CachePut(benchmark::State& state) {
  BenchCache bench;
  const json value = read_value(static_cast<std::size_t>(state.range(0)));
  std::int64_t i = 0;
  for (auto _ : state) {
    const auto error =
        fq::cache::cache_put_read(bench.cache, "p" + std::to_string(i++ % 64), "releases.list",
                                  {{"track", "beta"}}, value, "2026-12-13T18:20:00Z");
    if (error) state.SkipWithError(error->c_str());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CachePut)->Arg(1024)->Arg(100 * 1024);

void BM_CacheGet(benchmark::State& state) {
  BenchCache bench;
  const json value = read_value(static_cast<std::size_t>(state.range(0)));
  // Stores every key the loop will ask for, with the same method and parameters, so each timed get
  // should be a hit; a miss fails the run.
  for (int i = 0; i < 64; ++i) {
    (void)fq::cache::cache_put_read(bench.cache, "p" + std::to_string(i), "releases.list",
                                    {{"track", "beta"}}, value, "2026-12-13T18:20:00Z");
  }
  std::int64_t i = 0;
  for (auto _ : state) {
    auto answer = fq::cache::cache_get_read(bench.cache, "p" + std::to_string(i++ % 64),
                                            "releases.list", {{"track", "beta"}});
    if (!answer.found) state.SkipWithError("read not found");
    benchmark::DoNotOptimize(answer);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CacheGet)->Arg(1024)->Arg(100 * 1024);

}  // namespace
