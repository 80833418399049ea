#include <benchmark/benchmark.h>

#include <string>

#include "tool/tool_line.hpp"
#include "util/secret_texts.hpp"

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

// A reply whose result is one unbroken base64 run (an image's data), read and cleaned of the
// key texts of a session (a PEM key and a key id): the work one big answer costs the program.
// The time per byte must not grow with the run.
void BM_ReadAndCleanOneBase64Run(benchmark::State& run) {
  const auto size = static_cast<std::size_t>(run.range(0)) << 20;
  std::string line = R"({"id":2,"result":{"data":")";
  std::uint32_t state = 2463534242u;
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < size; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    line += kDigits[state % kDigits.size()];
  }
  line += "\"}}";
  fq::util::SecretTexts secrets;
  secrets.add(
      "-----BEGIN PRIVATE KEY-----\nMIGTAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBHkwdwIBAQQgYmFkIGtleQ\n"
      "pU3KGCUwux1tEyze1iN7LtkeP3IfyxlxF0SU1kk8nVw0YL4xIB5p/tqg7ui5mX9c\n-----END PRIVATE "
      "KEY-----\n");
  secrets.add("DEMOKEY0012345678");
  for (auto _ : run) {
    auto read = read_tool_line(line);
    secrets.scrub(read.message);
    benchmark::DoNotOptimize(read);
  }
  run.SetBytesProcessed(run.iterations() * static_cast<std::int64_t>(size));
  run.SetComplexityN(run.range(0));
}
BENCHMARK(BM_ReadAndCleanOneBase64Run)
    ->Arg(1)
    ->Arg(8)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
