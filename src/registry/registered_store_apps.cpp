/*
 * Turns the "storeApps" list of the registry document into checked records. Each element goes
 * through registered_app, which yields a complete record or none, and the reader then drops
 * repeats. Bad elements are skipped silently, so one of them does not cost the rest of the list.
 */
#include "registry/registered_store_apps.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "registry/registry_document.hpp"
#include "util/json_member.hpp"
#include "util/white_space.hpp"

namespace fq::registry {
namespace {

using Json = nlohmann::json;

// The member's text trimmed, or none when it is missing, no text or blank.
std::optional<std::string> trimmed_text(const Json& object, const char* name) {
  return util::trimmed_text_member(object, name);
}

bool is_ascii_digit(char c) {
  return c >= '0' && c <= '9';
}

// At least one dot is required: "com.example.app" passes, "example" does not. The dot test also
// refuses an empty id.
bool is_package_name(std::string_view id) {
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_ascii_digit(c) || c == '.' ||
           c == '_';
  };
  return id.find('.') != std::string_view::npos && std::all_of(id.begin(), id.end(), allowed);
}

bool is_apple_app_id(std::string_view id) {
  return id.size() >= 6 && id.size() <= 12 && std::all_of(id.begin(), id.end(), is_ascii_digit);
}

std::optional<RegisteredStoreApp> registered_app(const Json& element) {
  if (!element.is_object()) return std::nullopt;
  const auto store = trimmed_text(element, "store");
  const auto app_id = trimmed_text(element, "appId");
  if (!store || !app_id) return std::nullopt;
  const bool play = *store == "play";
  // For "play" only the package name is tested; otherwise the store must be exactly "apple" and
  // the id numeric. "Play" with a capital is therefore refused.
  if (play ? !is_package_name(*app_id) : *store != "apple" || !is_apple_app_id(*app_id)) {
    return std::nullopt;
  }
  auto bundle_id = trimmed_text(element, "bundleId");
  // A Play app's id is its package name, so it doubles as the bundle id; an Apple app without one
  // keeps none.
  if (!bundle_id && play) bundle_id = *app_id;
  return RegisteredStoreApp{*store, *app_id, trimmed_text(element, "name").value_or(*app_id),
                            std::move(bundle_id), trimmed_text(element, "account")};
}

}  // namespace

std::vector<RegisteredStoreApp> read_registered_store_apps(const std::filesystem::path& path) {
  std::vector<RegisteredStoreApp> apps;
  const auto document = load_registry_document(path);
  if (document->status != RegistryDocument::Status::parsed || !document->value.is_object()) {
    return apps;
  }
  const auto list = document->value.find("storeApps");
  // `list` points into the document, which must stay held until the loop ends.
  if (list == document->value.end() || !list->is_array()) return apps;
  for (const Json& element : *list) {
    auto app = registered_app(element);
    if (!app) continue;
    // Store and id are compared together, and the first usable entry wins. A refused element never
    // reaches this list, so it cannot block a good one after it.
    const bool taken = std::any_of(apps.begin(), apps.end(), [&](const RegisteredStoreApp& known) {
      return known.store == app->store && known.app_id == app->app_id;
    });
    if (!taken) apps.push_back(std::move(*app));
  }
  return apps;
}

}  // namespace fq::registry
