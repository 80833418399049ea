#include "util/json_depth.hpp"

#include <string>
#include <utility>
#include <vector>

namespace fq::util {

namespace {

using nlohmann::json;

// Builds a text's value within the bounds of BoundedJson as the parser reads it: a value that is
// not kept is never built, and one that is goes straight into its place. (The library's own
// filtered parse searches a list or object for what it dropped each time an object in it ends,
// so a list of n objects cost n * n steps: minutes for a line of a hundred thousand.)
class BoundedBuilder {
 public:
  explicit BoundedBuilder(std::size_t max_values) : max_values_(max_values) {}

  bool null() { return scalar(nullptr); }
  bool boolean(bool value) { return scalar(value); }
  bool number_integer(json::number_integer_t value) { return scalar(value); }
  bool number_unsigned(json::number_unsigned_t value) { return scalar(value); }
  bool number_float(json::number_float_t value, const json::string_t&) { return scalar(value); }
  bool string(json::string_t& value) { return scalar(std::move(value)); }
  bool binary(json::binary_t& value) { return scalar(json::binary(std::move(value))); }
  bool start_object(std::size_t) { return open(json::value_t::object); }
  bool start_array(std::size_t) { return open(json::value_t::array); }
  bool key(json::string_t& name) {
    key_ = std::move(name);
    return true;
  }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

  BoundedJson take() && {
    if (parsed_.too_many_values) keep_only_the_id();
    parsed_.value = std::move(root_);
    return std::move(parsed_);
  }

 private:
  bool scalar(json&& value) {
    place(std::move(value), false);
    return true;
  }

  bool open(json::value_t kind) {
    open_.push_back(place(json(kind), true));
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  // Where the value went; none when it, and so all it holds, is dropped.
  json* place(json&& value, bool container) {
    const bool in_dropped = !open_.empty() && open_.back() == nullptr;
    if (in_dropped || !admitted(container)) return nullptr;
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    json& parent = *open_.back();
    if (parent.is_array()) {
      // Nothing is added to a list while one of its values is still open, so the address holds.
      parent.push_back(std::move(value));
      return &parent.back();
    }
    json& member = parent[key_];
    member = std::move(value);
    return &member;
  }

  // The depth is the number of containers open around the value.
  bool admitted(bool container) {
    const std::size_t depth = open_.size();
    if (container && depth >= kMaxJsonDepth) {
      parsed_.too_deep = true;
      return false;
    }
    if (++values_ > max_values_) parsed_.too_many_values = true;
    if (!parsed_.too_many_values || depth == 0) return true;
    return !container && depth == 1 && root_.is_object() && key_ == "id";
  }

  void keep_only_the_id() {
    if (!root_.is_object()) return;
    json kept = json::object();
    if (const auto id = root_.find("id"); id != root_.end()) kept["id"] = std::move(*id);
    root_ = std::move(kept);
  }

  std::size_t max_values_;
  std::size_t values_ = 0;
  std::vector<json*> open_;
  std::string key_;
  json root_;
  BoundedJson parsed_;
};

}  // namespace

BoundedJson parse_bounded_json(std::string_view text, std::size_t max_values) {
  BoundedBuilder builder(max_values);
  const bool parsed = json::sax_parse(text, &builder);
  BoundedJson bounded = std::move(builder).take();
  if (!parsed) bounded.value = json(json::value_t::discarded);
  return bounded;
}

nlohmann::json parse_json_or_discarded(std::string_view text) {
  BoundedJson parsed = parse_bounded_json(text);
  if (parsed.too_deep) return nlohmann::json(nlohmann::json::value_t::discarded);
  return std::move(parsed.value);
}

bool nested_too_deep(const nlohmann::json& value) {
  std::vector<std::pair<const nlohmann::json*, std::size_t>> pending = {{&value, 1}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (!node->is_structured()) continue;
    if (depth > kMaxJsonDepth) return true;
    for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
  }
  return false;
}

}  // namespace fq::util
