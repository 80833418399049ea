#include "method_catalog.hpp"

#include <stdexcept>

#include "json_access.hpp"

namespace fq::clisim {
namespace {

Scope scope_from_text(std::string_view text) {
  if (text.empty()) return Scope::none;
  if (text == "folder") return Scope::folder;
  if (text == "apple") return Scope::apple;
  if (text == "play") return Scope::play;
  if (text == "stores") return Scope::stores;
  throw std::runtime_error("unknown scope " + std::string(text));
}

MethodSpec spec_from_json(const json& entry) {
  MethodSpec spec;
  const auto method = text_member(entry, "method");
  const auto kind = text_member(entry, "kind");
  if (!method || method->empty() || !kind) throw std::runtime_error("entry without method or kind");
  spec.method = *method;
  spec.kind = *kind;
  spec.title = text_or_empty(entry, "title");
  spec.description = text_or_empty(entry, "description");
  spec.network = bool_member(entry, "network").value_or(false);
  spec.destructive = bool_member(entry, "destructive").value_or(false);
  spec.json = bool_member(entry, "json").value_or(true);
  spec.scope = scope_from_text(text_or_empty(entry, "scope"));
  if (const json* args = member(entry, "args"); args != nullptr && args->is_object()) {
    spec.args = *args;
  }
  return spec;
}

json announcement(const MethodSpec& spec) {
  return {{"method", spec.method}, {"title", spec.title},     {"description", spec.description},
          {"kind", spec.kind},     {"network", spec.network}, {"destructive", spec.destructive},
          {"json", spec.json}};
}

}  // namespace

MethodCatalog MethodCatalog::from_json(const nlohmann::json& list) {
  if (!list.is_array()) throw std::runtime_error("methods.json: not an array");
  MethodCatalog catalog;
  for (const auto& entry : list) {
    MethodSpec spec;
    try {
      spec = spec_from_json(entry);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("methods.json: " + std::string(error.what()) + " in " +
                               compact(entry));
    }
    if (!catalog.index_.emplace(spec.method, catalog.methods_.size()).second) {
      throw std::runtime_error("methods.json: " + spec.method + " twice");
    }
    catalog.methods_.push_back(std::move(spec));
  }
  return catalog;
}

const MethodSpec* MethodCatalog::find(std::string_view method) const {
  const auto found = index_.find(method);
  return found == index_.end() ? nullptr : &methods_[found->second];
}

nlohmann::json MethodCatalog::announced() const {
  json list = json::array();
  for (const auto& spec : methods_) list.push_back(announcement(spec));
  return list;
}

nlohmann::json MethodCatalog::described() const {
  json list = json::array();
  for (const auto& spec : methods_) {
    json entry = announcement(spec);
    entry["args"] = spec.args;
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace fq::clisim
