/*
 * Translates the saved state's records between JSON and their C++ types. The read functions take
 * one element through a MemberReader and throw when it does not fit, which read_list turns into a
 * dropped element and a warning. The other way, state_file_text calls record_json on the whole
 * state, which builds its lists through list_json and the overloads for their elements. Member
 * names must match in both directions, or saved values are not found again.
 */
#include "state/state_json.hpp"

#include "state/record_reader.hpp"
#include "util/json_document.hpp"

namespace fq::state {
namespace {

using Json = nlohmann::ordered_json;

Json optional_json(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

// The match is exact, so "Play" throws just as "web" does, and read_list then drops that account.
AccountKind read_kind(const MemberReader& reader) {
  const std::string kind = reader.text("kind");
  if (kind == "play") return AccountKind::play;
  if (kind == "apple") return AccountKind::apple;
  throw ReadError("`kind`: expected \"play\" or \"apple\"");
}

template <class Record>
Json list_json(const std::vector<Record>& records) {
  // Starts as an array because a default Json is null and would stay null for an empty vector.
  Json list = Json::array();
  for (const Record& record : records) list.push_back(record_json(record));
  return list;
}

}  // namespace

Project read_project(const nlohmann::json& value, const std::string& where) {
  const MemberReader reader(value, where);
  // A missing `name` or `added` does not cost the project: it reads as an empty text, and
  // parse_saved_state fills the blank name from the path, so "/work/app" gives "app".
  return {
      .id = reader.text("id"),
      .path = reader.text("path"),
      .name = reader.text_or("name", ""),
      .play_account = reader.optional_text("playAccount"),
      .apple_account = reader.optional_text("appleAccount"),
      .added = reader.text_or("added", ""),
  };
}

Account read_account(const nlohmann::json& value, const std::string& where) {
  const MemberReader reader(value, where);
  return {
      .id = reader.text("id"),
      .label = reader.text("label"),
      .kind = read_kind(reader),
      .created = reader.text("created"),
      .studio = reader.optional_text("studio"),
      .profile = reader.optional_text("profile"),
      .developer_id = reader.optional_text("developerId"),
  };
}

Studio read_studio(const nlohmann::json& value, const std::string& where) {
  const MemberReader reader(value, where);
  return {
      .id = reader.text("id"),
      .name = reader.text("name"),
      .color = reader.text("color"),
      .logo = reader.optional_text("logo"),
      .created = reader.text("created"),
  };
}

PinRecord read_pin(const nlohmann::json& value, const std::string& where) {
  const MemberReader reader(value, where);
  return {
      .path = reader.list("path", read_text),
      .x = reader.integer<std::int32_t>("x"),
      .y = reader.integer<std::int32_t>("y"),
  };
}

Json record_json(const Project& project) {
  return Json{{"id", project.id},
              {"path", project.path},
              {"name", project.name},
              {"playAccount", optional_json(project.play_account)},
              {"appleAccount", optional_json(project.apple_account)},
              {"added", project.added}};
}

Json record_json(const Account& account) {
  Json json{{"id", account.id},
            {"label", account.label},
            {"kind", account_kind_text(account.kind)},
            {"created", account.created},
            {"studio", optional_json(account.studio)},
            {"profile", optional_json(account.profile)}};
  // The members keep the order of insertion, so this one comes last, after `profile`.
  if (account.developer_id) json["developerId"] = *account.developer_id;
  return json;
}

Json record_json(const Studio& studio) {
  return Json{{"id", studio.id},
              {"name", studio.name},
              {"color", studio.color},
              {"logo", optional_json(studio.logo)},
              {"created", studio.created}};
}

Json record_json(const PinRecord& pin) {
  return Json{{"path", Json(pin.path)}, {"x", pin.x}, {"y", pin.y}};
}

Json record_json(const SavedState& state) {
  // The higher number wins: with format 2, a record of 1 is written as 2 and one of 3 stays 3, so
  // newer data is not marked as older.
  Json json{{"version", state.version > kStateFormat ? state.version : kStateFormat},
            {"projects", list_json(state.projects)},
            {"accounts", list_json(state.accounts)},
            {"studios", list_json(state.studios)},
            {"overrides", record_json(state.overrides)},
            {"settings", record_json(state.settings)}};
  // Leaving the member out loses nothing: read_list gives an empty list for a missing one.
  if (!state.menu_pins.empty()) json["menuPins"] = list_json(state.menu_pins);
  return json;
}

std::string state_file_text(const SavedState& state) {
  return util::pretty_text(record_json(state)) + "\n";
}

}  // namespace fq::state
