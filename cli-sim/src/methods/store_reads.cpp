/*
 * Answers the store reads from the sample app's own releases, reviews and listings. Each handler
 * takes the app's view, checks the scope the method is declared with, builds its JSON and hands it
 * to call.run.succeeded. releases_of feeds the version, track and editable parts, days_ago gives
 * the cutoffs for reviews, and the art read takes its size from the stored "art.live" answer.
 * Output lines have to be said before succeeded, because the result is put together there.
 */
#include "methods/store_reads.hpp"

#include <algorithm>

#include "methods/read_engine.hpp"
#include "methods/store_art.hpp"
#include "rpc/json_access.hpp"
#include "store/app_view.hpp"
#include "util/time_text.hpp"

namespace fq::clisim {
namespace {

// An entry without a "phase" is kept, since a missing text differs from "other"; one without a
// "store" matches no store and is dropped. The stored order is kept.
json releases_of(const json& app, std::string_view store) {
  json list = json::array();
  for (const auto& entry : array_member(app, "releases")) {
    if (text_member(entry, "store") == store && text_member(entry, "phase") != "other") {
      list.push_back(entry);
    }
  }
  return list;
}

// The time text `days` days ago; time texts compare as text.
std::string days_ago(std::int64_t days) {
  // Signed, so that a span longer than the time since 1970 goes below zero and is raised to 0
  // instead of wrapping round in the unsigned cast.
  const auto now = static_cast<std::int64_t>(util::unix_seconds_now());
  return util::utc_text_from_seconds(
      static_cast<std::uint64_t>(std::max<std::int64_t>(0, now - days * 86400)));
}

// Turns the flat release list into one entry per track. The grouping object sorts its keys, so
// tracks come out by name, while releases inside a track keep their order: production 12, beta 13,
// production 11 gives beta [13], then production [12, 11].
json tracks(const json& releases) {
  json by_track = json::object();
  for (const auto& entry : releases) {
    const std::string track = text_member(entry, "track").value_or("production");
    json release = {{"name", text_or_empty(entry, "version")},
                    {"versionCodes", json::array({text_or_empty(entry, "build")})},
                    {"status", text_or_empty(entry, "state")}};
    // Without a numeric fraction the member is left out, not set to null or 0.
    if (const auto fraction = number_member(entry, "fraction")) release["userFraction"] = *fraction;
    // A new track starts as null here, and push_back turns that into an array.
    by_track[track].push_back(std::move(release));
  }
  json list = json::array();
  for (auto& [track, list_of_releases] : by_track.items()) {
    list.push_back({{"track", track}, {"releases", std::move(list_of_releases)}});
  }
  return list;
}

}  // namespace

nlohmann::json read_apple_status(Call& call) {
  const AppView view = view_app(call);
  require_scope(view, call.declared);
  StoredAnswer answer = stored_answer(view.app, call.declared.method, json::object());
  say_lines(call, view, answer.lines);
  // The stored answer may hold another kind of JSON, such as an array, and setting the "versions"
  // key on that would throw.
  if (!answer.data.is_object()) answer.data = json::object();
  json versions = json::array();
  for (const auto& entry : releases_of(view.app, "ios")) {
    const std::string version = text_or_empty(entry, "version");
    const std::string state = text_or_empty(entry, "state");
    // Version 1.4 with build 52 gives the id "ver-1.4" and the build id "b-52". Both state members
    // carry the same state.
    versions.push_back({{"id", "ver-" + version},
                        {"attributes",
                         {{"versionString", version},
                          {"appStoreState", state},
                          {"appVersionState", state},
                          {"platform", "IOS"}}},
                        {"relationships",
                         {{"build", {{"data", {{"id", "b-" + text_or_empty(entry, "build")}}}}}}}});
  }
  // Takes the place of any "versions" in the stored answer, so the list follows the releases.
  answer.data["versions"] = std::move(versions);
  add_apple_quota(call, view);
  return call.run.succeeded(std::move(answer.data));
}

nlohmann::json read_play_status(Call& call) {
  const AppView view = view_app(call);
  require_scope(view, call.declared);
  call.run.say("play", "reading the tracks of " + view.target.package_name);
  const json releases = releases_of(view.app, "android");
  const std::string category = text_or_empty(object_member(view.app, "play"), "category");
  // The sample app has one category, so "config" and "store" agree in this answer.
  json data = {{"packageName", view.target.package_name},
               {"tracks", tracks(releases)},
               {"category", {{"config", category}, {"store", category}}}};
  return call.run.succeeded(std::move(data));
}

nlohmann::json read_reviews(Call& call) {
  const AppView view = view_app(call);
  require_scope(view, call.declared);
  // One request value gives two windows: 30 days, the default, reads 30 for Apple and 7 for Google
  // Play, 400 reads 365 and 7, and 0 or less reads 1 for both.
  const auto days = integer_member(object_member(call.params(), "args"), "days").value_or(30);
  const std::string apple_since = days_ago(std::clamp<std::int64_t>(days, 1, 365));
  const std::string play_since = days_ago(std::clamp<std::int64_t>(days, 1, 7));
  json reviews = json::array();
  for (const auto& review : array_member(view.app, "reviews")) {
    const std::string store = text_or_empty(review, "store");
    const std::string date = text_or_empty(review, "date");
    // An undated review has an empty date, which sorts before the cutoff, so it is dropped.
    if ((store == "apple" && view.apple.readable() && date >= apple_since) ||
        (store == "play" && view.play.readable() && date >= play_since)) {
      reviews.push_back(review);
    }
  }
  // Reviews with equal dates keep their stored order, so repeated reads answer alike.
  std::stable_sort(reviews.begin(), reviews.end(), [](const json& a, const json& b) {
    return text_or_empty(a, "date") > text_or_empty(b, "date");
  });
  if (view.apple.readable()) call.run.say("apple", "reading customer reviews");
  if (!view.apple.problem.empty()) call.run.say("apple", "not read: " + view.apple.problem);
  if (view.play.readable()) call.run.say("play", "reading reviews of the last 7 days");
  if (!view.play.problem.empty()) call.run.say("play", "not read: " + view.play.problem);
  add_apple_quota(call, view);
  return call.run.succeeded(std::move(reviews));
}

nlohmann::json read_live_listing(Call& call) {
  const AppView view = view_app(call);
  require_scope(view, call.declared);
  const json listings = object_member(view.app, "listings");
  // "errors" is present even when it stays empty; a store's own member is added further down if
  // that store was readable.
  json data = {{"errors", json::object()}};
  if (view.play.readable()) {
    call.run.say("play", "reading the store listing");
    json play = json::array();
    // items() refers to its object without owning it, so the object needs a name that outlives the
    // loop.
    const json by_language = object_member(listings, "play");
    for (const auto& [code, values] : by_language.items()) {
      play.push_back({{"language", code},
                      {"title", text_or_empty(values, "title")},
                      {"short", text_or_empty(values, "short")},
                      {"full", text_or_empty(values, "full")}});
    }
    data["play"] = std::move(play);
  } else if (view.play.named) {
    // A store the app names but that can't be read reports its problem here; a store it doesn't
    // name appears neither in the data nor in the errors.
    data["errors"]["play"] = view.play.problem;
  }
  if (view.apple.readable()) {
    call.run.say("apple", "reading the localizations of the App Store version");
    json locales = json::array();
    const json by_language = object_member(listings, "apple");
    for (const auto& [code, values] : by_language.items()) {
      locales.push_back({{"locale", code}, {"values", values}});
    }
    const json releases = releases_of(view.app, "ios");
    // One draft or rejected App Store release is enough; with no releases the answer is false.
    const bool editable = std::any_of(releases.begin(), releases.end(), [](const json& entry) {
      const std::string phase = text_or_empty(entry, "phase");
      return phase == "draft" || phase == "rejected";
    });
    data["apple"] = {{"locales", std::move(locales)}, {"editable", editable}};
  } else if (view.apple.named) {
    data["errors"]["apple"] = view.apple.problem;
  }
  add_apple_quota(call, view);
  return call.run.succeeded(std::move(data));
}

// A phone screenshot on Google Play, for live art the stored answer gives no size.
constexpr ImageSize kPhoneScreenshotSize = {1080, 1920};

nlohmann::json read_art_thumb(Call& call) {
  const AppView view = view_app(call);
  require_scope(view, call.declared);
  const std::string url = text_or_empty(object_member(call.params(), "args"), "url");
  if (url.empty()) throw ToolFailure("art.thumb needs a url", 2);
  // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole text is the
  // name. "art/03-boss.png" gives "03-boss.png", and the cut at the first dot below leaves the
  // stem "03-boss".
  const std::string name = url.substr(url.find_last_of('/') + 1);
  call.run.say("store", "fetching " + name);
  const StoredAnswer live = stored_answer(view.app, "art.live", json::object());
  // The url has to equal a stored "thumb" text exactly; otherwise the picture gets the phone size.
  const ImageSize size = stored_size(live.data, "thumb", url, kPhoneScreenshotSize);
  return call.run.succeeded({{"dataUrl", art_image(view.target.name, name.substr(0, name.find('.')),
                                                   text_or_empty(view.app, "color"), size)}});
}

}  // namespace fq::clisim
