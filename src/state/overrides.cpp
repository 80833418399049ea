/*
 * Converts the user's corrections between JSON and Overrides. read_overrides gives each list
 * element to a small reader, which wraps it in its own MemberReader, so an error names the exact
 * place, such as "links[2].key". record_json writes the same five member names back; a name
 * changed on one side only would make the saved list read as empty, since a missing list is no
 * error.
 */
#include "state/overrides.hpp"

#include "state/record_reader.hpp"

namespace fq::state {
namespace {

using Json = nlohmann::ordered_json;

// Both texts are required: one entry without "android" fails the whole record, it is not skipped.
Pair read_pair(const nlohmann::json& value, const std::string& where) {
  const MemberReader reader(value, where);
  return {.ios = reader.text("ios"), .android = reader.text("android")};
}

Link read_link(const nlohmann::json& value, const std::string& where) {
  const MemberReader reader(value, where);
  return {.key = reader.text("key"), .project = reader.text("project")};
}

AppStudio read_app_studio(const nlohmann::json& value, const std::string& where) {
  const MemberReader reader(value, where);
  return {.key = reader.text("key"), .studio = reader.text("studio")};
}

Json pairs_json(const std::vector<Pair>& pairs) {
  // Started as an array so that no pairs are written as []. A default Json is null, which
  // list_or_empty refuses.
  Json list = Json::array();
  for (const Pair& pair : pairs) list.push_back({{"ios", pair.ios}, {"android", pair.android}});
  return list;
}

}  // namespace

Overrides read_overrides(const nlohmann::json& value, const std::string& where) {
  const MemberReader reader(value, where);
  return {
      .pairs = reader.list_or_empty("pairs", read_pair),
      .unpairs = reader.list_or_empty("unpairs", read_pair),
      .links = reader.list_or_empty("links", read_link),
      .app_studio = reader.list_or_empty("appStudio", read_app_studio),
      .ignored = reader.list_or_empty("ignored", read_text),
  };
}

Json record_json(const Overrides& overrides) {
  Json links = Json::array();
  for (const Link& link : overrides.links) {
    links.push_back({{"key", link.key}, {"project", link.project}});
  }
  Json app_studio = Json::array();
  for (const AppStudio& entry : overrides.app_studio) {
    app_studio.push_back({{"key", entry.key}, {"studio", entry.studio}});
  }
  return Json{
      {"pairs", pairs_json(overrides.pairs)},
      {"unpairs", pairs_json(overrides.unpairs)},
      {"links", std::move(links)},
      {"appStudio", std::move(app_studio)},
      {"ignored", Json(overrides.ignored)},
  };
}

}  // namespace fq::state
