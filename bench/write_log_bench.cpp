#include <benchmark/benchmark.h>

#include <filesystem>

#include "logs/host_log.hpp"

namespace {

// Lines per second through the whole writer: cleaning, redaction, formatting and the append.
void BM_WriteLog(benchmark::State& state) {
  static const auto folder = std::filesystem::temp_directory_path() / "fq-bench-logs";
  fq::logs::set_log_folder(folder, "/home/bench");
  const std::string message =
      "sidecar request 42 apps.list for /home/bench/games/space failed: token=abc123def "
      "Authorization: Bearer eyJhbGciOiJIUzI1NiJ9abcdefghijklmnopqrstuvwxyz0123456789 "
      "contact ops@example.com";
  for (auto _ : state) fq::logs::write_log("bench.log", "host", "info", message);
  state.SetItemsProcessed(state.iterations());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteLog);

void BM_WriteLogLongMessage(benchmark::State& state) {
  static const auto folder = std::filesystem::temp_directory_path() / "fq-bench-logs-long";
  fq::logs::set_log_folder(folder, "/home/bench");
  std::string message;
  while (message.size() < 16000) message += "step ok secret: x1 path /home/bench/a/b.json\n";
  for (auto _ : state) fq::logs::write_log("bench-long.log", "host", "info", message);
  state.SetItemsProcessed(state.iterations());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteLogLongMessage);

}  // namespace
