#include "store/more_store_apps.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "rpc/json_access.hpp"

namespace fq::clisim {
namespace {

using json = nlohmann::json;

constexpr std::string_view kTemplateSlug = "word-garden";

const json& template_app(const StoreApps& store) {
  for (const auto& app : store.apps) {
    if (text_or_empty(app, "slug") == kTemplateSlug) return app;
  }
  throw std::runtime_error("the sample store has no word-garden app to copy");
}

// A copy on one side only, under the key's account; `side` is "apple" or "play", `key` the key's
// place among all keys, so that no two copies share a store id.
json copy_for(const json& original, const std::string& side, const std::string& account,
              std::uint64_t key, int number) {
  json app = original;
  const std::string mark = std::to_string(number);
  app.erase(side == "apple" ? "play" : "apple");
  app["slug"] = text_or_empty(original, "slug") + "-" + account + "-" + mark;
  app["name"] = text_or_empty(original, "name") + " " + account + " " + mark;
  json& store_side = app[side];
  store_side["account"] = account;
  store_side.erase("sharedWith");
  // Ids of the stores' own shapes: ten digits on the App Store, nineteen on Google Play.
  const std::uint64_t serial = key * 100'000 + static_cast<std::uint64_t>(number);
  store_side["appId"] =
      std::to_string((side == "apple" ? 7'000'000'000ULL : 4'900'000'000'000'000'000ULL) + serial);
  const std::string suffix = ".copy" + std::to_string(serial);
  if (side == "apple") {
    store_side["bundleId"] = text_or_empty(store_side, "bundleId") + suffix;
    store_side["sku"] = text_or_empty(store_side, "sku") + mark;
  } else {
    store_side["packageName"] = text_or_empty(store_side, "packageName") + suffix;
  }
  return app;
}

}  // namespace

void add_store_only_apps(StoreApps& store, const Accounts& accounts, int per_key) {
  if (per_key <= 0) return;
  const json original = template_app(store);
  std::uint64_t key = 0;
  const auto add_for = [&](const std::string& side, const std::string& account) {
    ++key;
    for (int number = 1; number <= per_key; ++number) {
      store.apps.push_back(copy_for(original, side, account, key, number));
    }
  };
  // Keys with a fixed check answer never sign in, so they list no apps.
  for (const auto& account : accounts.apple) {
    if (account.check.empty()) add_for("apple", account.id);
  }
  for (const auto& account : accounts.play) {
    if (account.check.empty()) add_for("play", account.id);
  }
}

}  // namespace fq::clisim
