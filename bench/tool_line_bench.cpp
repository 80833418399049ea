#include <benchmark/benchmark.h>

#include <string>

#include "tool/tool_line.hpp"

namespace {

using fq::tool::read_tool_line;

// A reply line whose result is a list of `count` copies of one small value.
std::string reply_of(std::size_t count, const std::string& element) {
  std::string line = R"({"id":2,"result":[)";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) line += ',';
    line += element;
  }
  return line + "]}";
}

// The time per value must not grow with the line: 10 and 100 times the values take 10 and 100
// times as long.
void read_reply(benchmark::State& run, const std::string& element) {
  const auto count = static_cast<std::size_t>(run.range(0));
  const std::string line = reply_of(count, element);
  for (auto _ : run) benchmark::DoNotOptimize(read_tool_line(line));
  run.SetItemsProcessed(run.iterations() * run.range(0));
  run.SetComplexityN(run.range(0));
}

void BM_ReadToolLineOfNumbers(benchmark::State& run) {
  read_reply(run, "0");
}
BENCHMARK(BM_ReadToolLineOfNumbers)
    ->RangeMultiplier(10)
    ->Range(10'000, 999'997)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ReadToolLineOfObjects(benchmark::State& run) {
  read_reply(run, "{}");
}
BENCHMARK(BM_ReadToolLineOfObjects)
    ->RangeMultiplier(10)
    ->Range(10'000, 999'997)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
