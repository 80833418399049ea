/*
 * Times how long canonical JSON text takes to produce, for one small set of call parameters and
 * for a document of about a megabyte, and how long a whole confirm token takes on the same small
 * parameters. The inputs are built before each timed loop, so the loops measure the library calls
 * and not the making of test data.
 */
#include <benchmark/benchmark.h>

#include <numeric>

#include "confirm/canonical_json.hpp"
#include "confirm/confirm_token.hpp"

namespace {

using nlohmann::json;

// What a confirmed listing change covers: the method's arguments and the app folder.
json store_call_params() {
  return json::parse(R"({
    "project": "/home/bench/games/space-miners",
    "args": {
      "locale": "en-US",
      "title": "Space Miners: Asteroid Rush",
      "shortDescription": "Mine, build and race across the belt.",
      "fullDescription": "Dig through 120 asteroids, upgrade your rig and race friends.\nNew season every month.",
      "keywords": ["space", "mining", "arcade", "idle"],
      "track": "production",
      "rollout": 20,
      "versionCode": 10412,
      "changesNotSentForReview": false
    }
  })");
}

// About a megabyte: many small objects with keys in scrambled order, a few of them non-ASCII.
json megabyte_document() {
  json items = json::array();
  // The loop ends on the size reached, not on a count of items, so a change to an item's text
  // changes how many there are but not the document's rough size.
  for (std::size_t i = 0, size = 0; size < 1000000; ++i) {
    // For i = 13 the rating is 13 % 5 + 1 = 4 and the author is player_2947, since 13 * 7919 =
    // 102947 and only the remainder by 100000 is kept.
    json item = {{"title", "Review number " + std::to_string(i)},
                 {"rating", i % 5 + 1},
                 {"author", "player_" + std::to_string(i * 7919 % 100000)},
                 {"body", "Great game, but the level " + std::to_string(i) + " boss is hard."},
                 {"\u00e9tat", "publi\u00e9"},
                 {"\U0001F600", i % 2 == 0},
                 {"reply", nullptr}};
    // The extra one stands for the comma between array items.
    size += item.dump().size() + 1;
    items.push_back(std::move(item));
  }
  return {{"reviews", items}, {"total", items.size()}};
}

void BM_CanonicalStoreParams(benchmark::State& state) {
  const json params = store_call_params();
  for (auto _ : state) benchmark::DoNotOptimize(fq::confirm::canonical_json(params));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CanonicalStoreParams);

void BM_CanonicalMegabyte(benchmark::State& state) {
  const json document = megabyte_document();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto text = fq::confirm::canonical_json(document);
    // Adds up the canonical output, so the reported rate is bytes written rather than the size of
    // the input.
    bytes += text->size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_CanonicalMegabyte)->Unit(benchmark::kMillisecond);

// Whole tokens: clock, kernel randomness for the nonce, canonical text and HMAC-SHA-256.
void BM_MakeConfirmToken(benchmark::State& state) {
  fq::confirm::HandshakeKey key{};
  // Fills the key with 1, 2, 3 and so on, which gives every run the same key.
  std::iota(key.begin(), key.end(), std::uint8_t{1});
  const json params = store_call_params();
  for (auto _ : state) {
    benchmark::DoNotOptimize(fq::confirm::make_confirm_token(key, "listing.update", params));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MakeConfirmToken);

}  // namespace
