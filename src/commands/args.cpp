/*
 * Turns the members of a command's JSON arguments into C++ values, or throws an ArgsError that
 * names the key, the command and the reason. Required reads go through required(), optional ones
 * through optional(), and typed() then checks the JSON kind before converting. Every failure
 * raised here leaves through fail(). The public readers return copies, so their results may
 * outlive the payload that Args only refers to.
 */
#include "commands/args.hpp"

#include "util/json_type_names.hpp"

namespace fq::commands {
namespace {

using util::kArgumentTypeNames;

template <class T>
constexpr std::string_view expected_kind();
template <>
constexpr std::string_view expected_kind<std::string>() {
  return kArgumentTypeNames.string;
}
template <>
constexpr std::string_view expected_kind<bool>() {
  return kArgumentTypeNames.boolean;
}
template <>
constexpr std::string_view expected_kind<double>() {
  return kArgumentTypeNames.number;
}

// Kinds are matched strictly, with no conversion between them: the text "3" is no number. Integers
// do pass as double, so 3 is read as 3.0. A new T needs a branch here and its own expected_kind.
template <class T>
bool has_kind(const nlohmann::json& value) {
  if constexpr (std::is_same_v<T, std::string>) return value.is_string();
  if constexpr (std::is_same_v<T, bool>) return value.is_boolean();
  if constexpr (std::is_same_v<T, double>) return value.is_number();
}

}  // namespace

std::string json_type_mismatch(const nlohmann::json& found, std::string_view expected) {
  std::string reason = "invalid type: found ";
  reason += util::type_name(found, kArgumentTypeNames);
  reason += ", expected ";
  reason += expected;
  return reason;
}

// Without "name", the command export_save fails with "invalid args `name` for command
// `export_save`: command export_save missing required key name".
void Args::fail(std::string_view key, std::string_view reason) const {
  std::string text = "invalid args `";
  text += key;
  text += "` for command `";
  text += command_;
  text += "`: ";
  text += reason;
  throw ArgsError(text);
}

// The reference points into the payload. A null member counts as present here, so text() on null
// fails as a wrong type and not as a missing key.
const nlohmann::json& Args::required(std::string_view key) const {
  if (std::holds_alternative<platform::RawBytes>(payload_)) {
    fail(key, "command " + std::string(command_) + " expected a value for key " + std::string(key) +
                  " but the IPC call used a bytes payload");
  }
  const auto& object = std::get<nlohmann::json>(payload_);
  if (object.is_object()) {
    const auto found = object.find(key);
    if (found != object.end()) return *found;
  }
  fail(key, "command " + std::string(command_) + " missing required key " + std::string(key));
}

const nlohmann::json* Args::optional(std::string_view key) const {
  // With a bytes payload this call always throws, so the std::get below is not reached.
  if (std::holds_alternative<platform::RawBytes>(payload_)) required(key);
  const auto& object = std::get<nlohmann::json>(payload_);
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return nullptr;
  return &*found;
}

template <class T>
T Args::typed(std::string_view key, const nlohmann::json& member) const {
  if (!has_kind<T>(member)) fail(key, json_type_mismatch(member, expected_kind<T>()));
  return member.get<T>();
}

std::string Args::text(std::string_view key) const {
  return typed<std::string>(key, required(key));
}

std::optional<std::string> Args::optional_text(std::string_view key) const {
  const nlohmann::json* member = optional(key);
  if (!member) return std::nullopt;
  return typed<std::string>(key, *member);
}

bool Args::boolean(std::string_view key) const {
  return typed<bool>(key, required(key));
}

std::optional<bool> Args::optional_boolean(std::string_view key) const {
  const nlohmann::json* member = optional(key);
  if (!member) return std::nullopt;
  return typed<bool>(key, *member);
}

double Args::number(std::string_view key) const {
  return typed<double>(key, required(key));
}

nlohmann::json Args::value(std::string_view key) const {
  return required(key);
}

std::optional<nlohmann::json> Args::optional_value(std::string_view key) const {
  const nlohmann::json* member = optional(key);
  if (!member) return std::nullopt;
  return *member;
}

std::optional<std::vector<std::string>> Args::optional_texts(std::string_view key) const {
  const nlohmann::json* member = optional(key);
  if (!member) return std::nullopt;
  if (!member->is_array())
    fail(key, json_type_mismatch(*member, std::string(kArgumentTypeNames.array) + " of strings"));
  std::vector<std::string> texts;
  // One element that is no string, null included, fails the whole read under the array's key. An
  // empty array gives an empty list, not none.
  for (const auto& element : *member) texts.push_back(typed<std::string>(key, element));
  return texts;
}

}  // namespace fq::commands
