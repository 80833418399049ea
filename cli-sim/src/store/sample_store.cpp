/*
 * Loads the embedded JSON files into accounts, methods, local tools and apps, and answers lookups
 * on them. The constructor parses each file, sorts it by name into its member and throws on the
 * first one that does not hold up, so later code can rely on the members checked here. Accounts
 * stay fixed after that, while the apps sit behind a lock because they can change. The free
 * functions at the end tell which stores an app is on and which account reaches it.
 */
#include "store/sample_store.hpp"

#include <stdexcept>

#include "rpc/json_access.hpp"
#include "store/date_tokens.hpp"

namespace fq::clisim {
namespace {

json parse_file(const EmbeddedFile& file) {
  // Parsing with exceptions off yields a discarded value on bad input, which lets the error name
  // the file.
  json value = json::parse(file.text, nullptr, false);
  if (value.is_discarded()) throw std::runtime_error(std::string(file.name) + ": not JSON");
  return value;
}

std::string required_text(const json& object, std::string_view key, std::string_view where) {
  auto text = text_member(object, key);
  // An empty text counts as absent, so ids that pass here can be matched without meeting an empty
  // one.
  if (!text || text->empty()) {
    throw std::runtime_error(std::string(where) + ": no text member " + std::string(key));
  }
  return *text;
}

Accounts read_accounts(const json& value) {
  Accounts accounts;
  for (const auto& entry : array_member(value, "apple")) {
    // Only the id and the key id are required; the other texts become empty when absent.
    accounts.apple.push_back(
        {required_text(entry, "id", "accounts.json"), text_or_empty(entry, "team"),
         required_text(entry, "keyId", "accounts.json"), text_or_empty(entry, "issuerId"),
         text_or_empty(entry, "role"), object_member(entry, "check")});
  }
  for (const auto& entry : array_member(value, "play")) {
    accounts.play.push_back({required_text(entry, "id", "accounts.json"),
                             required_text(entry, "clientEmail", "accounts.json"),
                             text_or_empty(entry, "developer"), text_or_empty(entry, "developerId"),
                             object_member(entry, "check")});
  }
  return accounts;
}

void check_app(const json& app, std::string_view name) {
  required_text(app, "slug", name);
  required_text(app, "name", name);
  for (const char* list : {"releases", "reviews"}) {
    if (!member(app, list) || !member(app, list)->is_array()) {
      throw std::runtime_error(std::string(name) + ": no array " + list);
    }
  }
  for (const char* object : {"listings", "reads"}) {
    if (!member(app, object) || !member(app, object)->is_object()) {
      throw std::runtime_error(std::string(name) + ": no object " + object);
    }
  }
  // A side is optional, but one that is present must carry its account and the ids that
  // StoreApps::find compares.
  if (const json* side = apple_side(app)) {
    required_text(*side, "account", name);
    required_text(*side, "appId", name);
    required_text(*side, "bundleId", name);
  }
  if (const json* side = play_side(app)) {
    required_text(*side, "account", name);
    required_text(*side, "packageName", name);
  }
}

}  // namespace

const AppleAccount* Accounts::apple_by_key_id(std::string_view key_id) const {
  for (const auto& account : apple) {
    // The pointer leads into the vector, so it holds only as long as the accounts do.
    if (account.key_id == key_id) return &account;
  }
  return nullptr;
}

const PlayAccount* Accounts::play_by_email(std::string_view client_email) const {
  for (const auto& account : play) {
    if (account.client_email == client_email) return &account;
  }
  return nullptr;
}

std::optional<std::size_t> StoreApps::find(std::string_view apple_app_id,
                                           std::string_view bundle_id,
                                           std::string_view package_name) const {
  const auto matches = [](const json* side, std::string_view key, std::string_view wanted) {
    // Without the empty check, a caller that knows only the package name could match an app whose
    // other ids are empty texts.
    return side != nullptr && !wanted.empty() && text_member(*side, key) == wanted;
  };
  for (std::size_t i = 0; i < apps.size(); ++i) {
    const json* apple = apple_side(apps[i]);
    if (matches(apple, "appId", apple_app_id) || matches(apple, "bundleId", bundle_id) ||
        matches(play_side(apps[i]), "packageName", package_name)) {
      // The first match in list order wins. The index is good only while the list keeps its order,
      // so use it under the same lock as the search.
      return i;
    }
  }
  return std::nullopt;
}

SampleStore::SampleStore(const std::vector<EmbeddedFile>& files, std::uint64_t now_seconds) {
  bool have_accounts = false;
  bool have_methods = false;
  bool have_tools = false;
  auto apps = apps_.lock();
  for (const auto& file : files) {
    // Every file is parsed before its name is looked at, so a file with an unknown name is ignored
    // but must still be valid JSON.
    json value = parse_file(file);
    if (file.name == "methods.json") {
      methods_ = std::move(value);
      have_methods = true;
    } else if (file.name == "accounts.json") {
      accounts_ = read_accounts(value);
      have_accounts = true;
    } else if (file.name == "tools.json") {
      local_tools_ = std::move(value);
      have_tools = true;
    } else if (file.name.starts_with("apps/")) {
      // Tokens are expanded in app files alone, and before the app is stored, so its dates stay
      // fixed from then on.
      expand_date_tokens(value, now_seconds);
      check_app(value, file.name);
      apps->apps.push_back(std::move(value));
    }
  }
  // The files may come in any order, so what is lacking is known only after the loop. Having no
  // app files is accepted.
  if (!have_accounts || !have_methods || !have_tools) {
    throw std::runtime_error("the sample store lacks accounts.json, methods.json or tools.json");
  }
}

const nlohmann::json* apple_side(const nlohmann::json& app) {
  const json* side = member(app, "apple");
  // A side that is null or not an object counts as not being on that store. The pointer leads into
  // the given app and must not outlive it.
  return side != nullptr && side->is_object() ? side : nullptr;
}

const nlohmann::json* play_side(const nlohmann::json& app) {
  const json* side = member(app, "play");
  return side != nullptr && side->is_object() ? side : nullptr;
}

bool side_reached_by(const nlohmann::json& side, const std::string& account_id) {
  if (text_or_empty(side, "account") == account_id) return true;
  for (const auto& shared : array_member(side, "sharedWith")) {
    // Entries that are not texts are skipped, since get would throw on them.
    if (shared.is_string() && shared.get<std::string>() == account_id) return true;
  }
  return false;
}

}  // namespace fq::clisim
