/*
 * Answers one request about a list of apps with one JSON entry per element, in the order sent. The
 * test switches act first, then the caller's keys are read once and shared by the entries. Each
 * entry resolves its app to a view, and identity, config summary, catalog and releases are derived
 * from that view. An app that cannot be resolved carries the reason in its own "errors", while a
 * malformed list or element throws and ends the whole request.
 */
#include "methods/portfolio.hpp"

#include <filesystem>

#include "methods/caller_keys.hpp"
#include "methods/counted.hpp"
#include "methods/read_engine.hpp"
#include "rpc/in_flight.hpp"
#include "rpc/json_access.hpp"
#include "rpc/rpc.hpp"
#include "store/app_view.hpp"
#include "store/releases.hpp"
#include "util/time_text.hpp"

namespace fq::clisim {
namespace {

// Items without a text "id" are skipped, so the result can be shorter than the list; order and
// duplicates are kept.
json ids_of(const json& list) {
  json ids = json::array();
  for (const auto& item : list) {
    if (const auto id = text_member(item, "id")) ids.push_back(*id);
  }
  return ids;
}

// Subscriptions are written flat or in groups ({"name", "subscriptions": [...]}).
json subscription_ids(const json& config) {
  // A "subscriptions" member makes an entry a group: its own id is ignored and the ids inside are
  // taken, one level deep. A flat "a" followed by a group of "b" and "c" gives a, b, c.
  json ids = json::array();
  for (const auto& entry : array_member(config, "subscriptions")) {
    if (member(entry, "subscriptions")) {
      for (const auto& id : ids_of(array_member(entry, "subscriptions"))) ids.push_back(id);
    } else if (const auto id = text_member(entry, "id")) {
      ids.push_back(*id);
    }
  }
  return ids;
}

// Needs a view with a folder, because the config is read through it unchecked; entry_for calls
// this only then.
json summary_of(const AppView& view) {
  const json& config = view.target.folder->config;
  const json play = object_member(config, "play");
  const json product_ids = ids_of(array_member(config, "products"));
  const json sub_ids = subscription_ids(config);
  // Products come first, then subscriptions. A platform the app does not name gets an empty list,
  // so "catalog" has both members either way.
  json all_ids = product_ids;
  for (const auto& id : sub_ids) all_ids.push_back(id);
  json summary = {
      {"name", view.target.name},
      {"profile", text_member(config, "profile") ? json(text_or_empty(config, "profile")) : json()},
      {"products", product_ids.size()},
      {"subscriptions", sub_ids.size()},
      {"productIds", product_ids},
      {"subscriptionIds", sub_ids},
      {"catalog",
       {{"ios", view.target.names_apple ? all_ids : json::array()},
        {"android", view.target.names_play ? all_ids : json::array()}}},
      {"variants", ids_of(array_member(object_member(config, "shots"), "variants"))}};
  if (view.target.names_apple) {
    summary["apple"] = {{"appId", view.target.apple_app_id}, {"bundleId", view.target.bundle_id}};
  }
  if (view.target.names_play) {
    summary["play"] = {{"packageName", view.target.package_name}};
    const json* countries = member(play, "countries");
    // Null means the config does not say, which differs from false or 0: an empty "countries" list
    // gives 0, a missing one gives null.
    summary["playRelease"] = {
        {"category", text_or_empty(play, "category")},
        {"managedPublishing", bool_member(play, "managedPublishing")
                                  ? json(*bool_member(play, "managedPublishing"))
                                  : json()},
        {"countries", countries && countries->is_array() ? json(countries->size()) : json()}};
    // Tells only whether a bucket is configured, not which one.
    summary["playReports"] = member(play, "reportsBucket") != nullptr;
  }
  if (member(config, "games") != nullptr) summary["games"] = true;
  return summary;
}

json app_identity(const AppView& view, const Accounts& accounts) {
  json platforms = json::object();
  if (view.target.names_apple) {
    // The configured id serves when no Apple side is stored. Where one is, its "appId" replaces
    // the configured one, even if it is empty.
    std::string app_id = view.target.apple_app_id;
    if (const json* side = view.app.is_null() ? nullptr : apple_side(view.app)) {
      app_id = text_or_empty(*side, "appId");
    }
    platforms["ios"] = {{"bundleId", view.target.bundle_id}, {"ascAppId", app_id}};
  }
  if (view.target.names_play) {
    // Both ids stay null without a stored Play side. The developer id also needs an account whose
    // id the side names; if several match, the last one counts.
    json android = {
        {"packageName", view.target.package_name}, {"appId", nullptr}, {"developerId", nullptr}};
    if (const json* side = view.app.is_null() ? nullptr : play_side(view.app)) {
      android["appId"] = text_or_empty(*side, "appId");
      for (const auto& account : accounts.play) {
        if (account.id == text_or_empty(*side, "account"))
          android["developerId"] = account.developer_id;
      }
    }
    platforms["android"] = std::move(android);
  }
  // The bundle id goes first, so an app in both stores has one id; a Play-only app uses its
  // package name.
  const std::string id =
      view.target.bundle_id.empty() ? view.target.package_name : view.target.bundle_id;
  // A store-only app is named as the store names it; an app folder as its config does.
  const std::string name =
      view.target.folder || view.app.is_null() ? view.target.name : text_or_empty(view.app, "name");
  return {{"name", name}, {"id", id}, {"platforms", std::move(platforms)}};
}

// Starts from an answer that reports no differences, with the counts of the summary, or 0 where
// the summary is empty.
json stored_catalog(const AppView& view, const json& summary, bool live) {
  json catalog = {{"checked", live ? "live" : "config"},
                  {"ok", true},
                  {"missingIos", json::array()},
                  {"missingAndroid", json::array()},
                  {"onlyIos", json::array()},
                  {"onlyAndroid", json::array()},
                  {"products", summary.value("products", 0)},
                  {"subscriptions", summary.value("subscriptions", 0)}};
  // Stored members replace those of the same name and the others stay: {"ok": false, "missingIos":
  // ["a"]} changes these two and leaves the counts alone.
  if (live) catalog.update(object_member(object_member(view.app, "portfolio"), "catalog"));
  return catalog;
}

// Reads the releases of every side the keys reach; a side that cannot be read leaves an error.
json live_release(Call& call, const AppView& view, json& store_errors) {
  json all = json::array();
  const auto read_side = [&](const SideState& side, const char* store, const char* tag,
                             const std::string& app_id) {
    // A store the app is not in is passed over without a word; it is no error.
    if (!side.named) return;
    if (!side.readable()) {
      store_errors[store] = side.problem;
      call.run.say(tag, app_id + ": " + side.problem);
      return;
    }
    call.run.say(tag, "reading the versions of " + app_id);
    for (const auto& entry : array_member(view.app, "releases")) {
      if (text_member(entry, "store") == store) all.push_back(entry);
    }
  };
  read_side(view.apple, "ios", "apple", view.target.bundle_id);
  read_side(view.play, "android", "play", view.target.package_name);
  // Gets the entries of both stores in one list, iOS first. It must run before the list is moved
  // into "all" below.
  json release = release_trains(all);
  release["source"] = "live";
  release["all"] = std::move(all);
  return release;
}

json entry_for(Call& call, const json& element, bool live, const CallerKeys& keys) {
  json target_params;
  std::string project;
  // portfolio_status has already refused anything but text and objects, so the else branch can
  // rely on an object.
  if (element.is_string()) {
    project = element.get<std::string>();
    target_params = {{"project", project}};
  } else {
    project = text_or_empty(element, "key");
    target_params = {{"virtual", object_member(element, "virtual")}};
  }
  // The skeleton is filled before the app is resolved, so an entry that ends early still has its
  // error and check members.
  json entry = {{"project", project},
                {"storeErrors", {{"ios", ""}, {"android", ""}}},
                {"staleStores", json::object()},
                {"errors", json::array()},
                {"check", {{"problems", json::array()}, {"warnings", json::array()}}}};
  AppView view;
  try {
    // One bad app must not cost the others their answers. Both kinds of failure become text in
    // "errors", and the entry returns without "app", "catalog" or "release".
    view = view_target(call.tool, target_params, keys, true);
  } catch (const ToolFailure& failure) {
    entry["errors"].push_back(failure.what());
    return entry;
  } catch (const rpc::Error& error) {
    entry["errors"].push_back(error.what());
    return entry;
  }
  entry["app"] = app_identity(view, call.tool.store.accounts());
  json summary = json::object();
  if (view.target.folder) {
    summary = summary_of(view);
    entry["summary"] = summary;
    // Taken from the app's stored answer to "check" with no arguments, in live and config requests
    // alike.
    const json check = stored_answer(view.app, "check", json::object()).data;
    entry["check"] = {{"problems", array_member(check, "problems")},
                      {"warnings", array_member(check, "warnings")}};
  }
  if (view.target.folder) entry["catalog"] = stored_catalog(view, summary, live);
  if (live) {
    // Store errors are written through the reference into this entry, so a side that could be read
    // keeps its empty text.
    entry["release"] = live_release(call, view, entry["storeErrors"]);
    // Runs once per live app, so where the quota applies, three such apps take three requests from
    // the budget.
    add_apple_quota(call, view);
  } else {
    entry["release"] = {
        {"source", "config"}, {"all", json::array()}, {"current", nullptr}, {"next", nullptr}};
  }
  return entry;
}

// A folder path as it was sent, or a store-only app's key.
std::string app_name(const json& element) {
  return element.is_string() ? element.get<std::string>() : text_or_empty(element, "key");
}

// An object without "key" has an empty name, so an empty name is refused here; otherwise an unset
// switch would match it.
bool names_app(const json& projects, const std::string& name) {
  if (name.empty()) return false;
  for (const auto& element : projects) {
    if (app_name(element) == name) return true;
  }
  return false;
}

// How often a held request looks for its gate: the gate opens once per test, so a short look
// costs nothing.
constexpr std::chrono::milliseconds kGateLook{5};

// A gate with no slow app named holds every request; with one named, it holds only the lists that
// contain that app.
bool held_at_gate(const Switches& switches, const json& projects) {
  if (switches.portfolio_gate.empty()) return false;
  return switches.portfolio_slow.empty() || names_app(projects, switches.portfolio_slow);
}

// Until the test creates the gate file; a cancel ends the wait.
void wait_at_gate(Call& call) {
  const std::filesystem::path gate = call.tool.switches.portfolio_gate;
  // A failed look counts as "not there yet", so the wait goes on instead of throwing.
  std::error_code ignored;
  while (!std::filesystem::exists(gate, ignored)) call.request.pause(kGateLook);
}

// The test switches: a request that takes its time, one held until the test lets it go, and the
// one app whose read fails as a JSON-RPC error, the way a host sees a store that cannot be
// reached.
void misbehave_on_purpose(Call& call, const json& projects) {
  const Switches& switches = call.tool.switches;
  // The steps build on each other: one request can be delayed, then held, and then fail.
  if (switches.portfolio_delay.count() > 0) call.request.pause(switches.portfolio_delay);
  if (held_at_gate(switches, projects)) wait_at_gate(call);
  if (failing_now(switches) && names_app(projects, switches.portfolio_fail)) {
    throw rpc::Error(rpc::kAppReadFailed,
                     "portfolio: " + switches.portfolio_fail + " could not be read",
                     {{"project", switches.portfolio_fail}});
  }
}

}  // namespace

nlohmann::json portfolio_status(Call& call) {
  // Declared before the switches act and kept until the function ends, so its lifetime also covers
  // the delay, the gate and a throw.
  const InFlightGauge::Entry at_work(call.tool.portfolio_requests);
  const json* projects = member(call.params(), "projects");
  if (projects == nullptr || !projects->is_array()) {
    throw rpc::Error(rpc::kInvalidParams, "portfolio.status needs \"projects\", a list");
  }
  misbehave_on_purpose(call, *projects);
  const bool live = bool_member(call.params(), "live").value_or(false);
  const CallerKeys keys = read_caller_keys(call.params());
  json apps = json::array();
  std::size_t n = 0;
  for (const auto& element : *projects) {
    // Checked as the loop gets there: a bad third element throws after two apps were read and
    // counted, and "apps" is not put into the run.
    if (!element.is_string() && !element.is_object()) {
      throw rpc::Error(rpc::kInvalidParams, "projects: a folder path or {\"key\", \"virtual\"}");
    }
    apps.push_back(entry_for(call, element, live, keys));
    call.run.count(++n, projects->size());
  }
  const auto count = static_cast<std::int64_t>(apps.size());
  const char* source = live ? "the stores" : count == 1 ? "its config" : "their configs";
  call.run.say("portfolio", counted(count, "app", "apps") + " read from " + source);
  call.run.put("apps", std::move(apps));
  call.run.put("at", util::utc_now_text());
  // Makes the answer larger on request: a padding of 3 adds [0, 1, 2], and 0 or less adds nothing.
  if (const int padding = call.tool.switches.portfolio_padding; padding > 0) {
    json numbers = json::array();
    for (int number = 0; number < padding; ++number) numbers.push_back(number);
    call.run.put("padding", std::move(numbers));
  }
  return call.run.succeeded(nullptr);
}

}  // namespace fq::clisim
