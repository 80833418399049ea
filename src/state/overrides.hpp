#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fq::state {

// An App Store app and a Google Play app, by their store app keys.
struct Pair {
  std::string ios;
  std::string android;

  bool operator==(const Pair&) const = default;
};

// A store app tied to an app folder.
struct Link {
  std::string key;
  std::string project;

  bool operator==(const Link&) const = default;
};

// The studio of a store app, or of an app folder when `key` is "project:" and its id.
struct AppStudio {
  std::string key;
  std::string studio;

  bool operator==(const AppStudio&) const = default;
};

// The user's corrections of the app list. Lists keep their order; duplicates stay. Keys, ids
// and lengths are checked by `overrides_set` alone, never when read back.
struct Overrides {
  std::vector<Pair> pairs;
  std::vector<Pair> unpairs;
  std::vector<Link> links;
  std::vector<AppStudio> app_studio;
  // "app:<store app key>", "account:<account id>", "project:<id>[:ios|:android]".
  std::vector<std::string> ignored;

  bool operator==(const Overrides&) const = default;
};

// Every list optional; throws ReadError on a wrong shape anywhere inside.
Overrides read_overrides(const nlohmann::json& value, const std::string& where = {});

// All five lists, in their fixed order.
nlohmann::ordered_json record_json(const Overrides& overrides);

}  // namespace fq::state
