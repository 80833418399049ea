#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace fq::registry {

enum class StorePlatform { ios, android };

// The text that names one store app everywhere, parsed: "ios:" or "android:", the id of the
// account it was seen under, ":", and the App Store app id or the package name.
struct StoreAppKey {
  StorePlatform platform = StorePlatform::ios;
  std::string account;
  std::string app;

  bool operator==(const StoreAppKey&) const = default;
};

// The key, or the message that says what is wrong with the text: "store app key {text}: bad
// account id" (the account is tested first), else "store app key {text}: ios:<account>:<app id>
// or android:<account>:<package>".
std::variant<StoreAppKey, std::string> parse_store_app_key(std::string_view text);

}  // namespace fq::registry
