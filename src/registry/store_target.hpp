#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "util/or_error.hpp"

namespace fq::registry {

// A store app named without an app folder: "store:ios:ACCOUNT:APPID:BUNDLE;android:ACCOUNT:PKG".
struct StoreTarget {
  struct Ios {
    std::string account;
    std::string app_id;
    std::string bundle_id;
    bool operator==(const Ios&) const = default;
  };
  struct Android {
    std::string account;
    std::string package;
    bool operator==(const Android&) const = default;
  };
  std::optional<Ios> ios;
  std::optional<Android> android;
  bool operator==(const StoreTarget&) const = default;
};

// Exactly 16 characters 0-9 and a-f: the form of the program's record ids.
bool is_local_id(std::string_view text);
bool is_ios_app_id(std::string_view text);
bool is_android_package(std::string_view text);
bool is_bundle_id(std::string_view text);

// Whether a project id names a store-only app rather than an app folder: its "store:" prefix.
inline bool names_store_app(std::string_view project_id) {
  return project_id.starts_with("store:");
}

// The target a text names, or why it names none ("store target: ...").
util::OrError<StoreTarget> read_store_target(std::string_view text);

}  // namespace fq::registry
