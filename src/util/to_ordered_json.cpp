/*
 * Rebuilds a JSON value in the order-keeping type by walking it recursively and moving out what it
 * holds. Objects give up one member at a time and lists are moved into a local first, so the
 * source shrinks as the result grows. The switch names every value type and has no default.
 */
#include "util/to_ordered_json.hpp"

#include <string>
#include <utility>

namespace fq::util {

using nlohmann::json;
using nlohmann::ordered_json;

// Values nest at most as deep as a reply may (kMaxJsonDepth): the recursion stays shallow.
ordered_json to_ordered_json(json&& value) {
  switch (value.type()) {
    case json::value_t::object: {
      ordered_json carried = ordered_json::object();
      auto& members = carried.get_ref<ordered_json::object_t&>();
      auto& source = value.get_ref<json::object_t&>();
      // Room is made up front because the stored pairs have const names, which a growing vector
      // would have to copy.
      members.reserve(source.size());
      // The names are unique already: appended without the search an insertion makes.
      while (!source.empty()) {
        // Extracting the node makes its name movable, which a map's const key otherwise is not.
        // The node is freed at the end of each pass.
        auto member = source.extract(source.begin());
        members.emplace_back(std::move(member.key()), to_ordered_json(std::move(member.mapped())));
      }
      return carried;
    }
    case json::value_t::array: {
      ordered_json carried = ordered_json::array();
      auto& elements = carried.get_ref<ordered_json::array_t&>();
      // The local takes over the storage, so the emptied elements are freed when this call returns
      // and not when the whole source goes.
      auto source = std::move(value.get_ref<json::array_t&>());
      elements.reserve(source.size());
      for (json& element : source) elements.push_back(to_ordered_json(std::move(element)));
      return carried;
    }
    case json::value_t::string:
      return ordered_json(std::move(value.get_ref<std::string&>()));
    case json::value_t::boolean:
      return value.get<bool>();
    // Signed and unsigned stay apart, so numbers above the signed 64-bit maximum keep their value.
    case json::value_t::number_integer:
      return value.get<json::number_integer_t>();
    case json::value_t::number_unsigned:
      return value.get<json::number_unsigned_t>();
    case json::value_t::number_float:
      return value.get<json::number_float_t>();
    case json::value_t::binary:
      return ordered_json::binary(std::move(value.get_binary()));
    case json::value_t::null:
    case json::value_t::discarded:
      break;
  }
  return nullptr;
}

}  // namespace fq::util
