/*
 * Turns the tool's method list into MethodInfo records, with a default in place of each member
 * that is missing or mistyped.
 */
#include "tool/method_info.hpp"

#include "util/json_member.hpp"

namespace fq::tool {
namespace {

std::string text_member(const nlohmann::json& entry, const char* name) {
  const std::string* text = util::text_member(entry, name);
  return text ? *text : std::string();
}

// `missing` also stands in for a value that is no boolean: "network": "no" gives true.
bool flag_member(const nlohmann::json& entry, const char* name, bool missing) {
  const auto found = entry.find(name);
  return found != entry.end() && found->is_boolean() ? found->get<bool>() : missing;
}

}  // namespace

std::vector<MethodInfo> parse_method_list(const nlohmann::json& methods) {
  std::vector<MethodInfo> list;
  // Iterating a JSON object would walk its member values, so anything but an array stops here.
  if (!methods.is_array()) return list;
  list.reserve(methods.size());
  for (const auto& entry : methods) {
    MethodInfo info;
    if (entry.is_object()) {
      info.method = text_member(entry, "method");
      info.title = text_member(entry, "title");
      info.description = text_member(entry, "description");
      info.kind = text_member(entry, "kind");
      info.network = flag_member(entry, "network", true);
      info.destructive = flag_member(entry, "destructive", true);
      info.json = flag_member(entry, "json", false);
    }
    // An element that is no object is still added, with empty texts and the default flags, so
    // positions match the input.
    list.push_back(std::move(info));
  }
  return list;
}

}  // namespace fq::tool
