/*
 * Turns the JSON list of methods into a catalog that can be searched by name and announced in its
 * original order. Loading is strict: a bad or repeated entry throws, so no partial catalog is
 * returned. The declarations sit in a vector that keeps the order, and a map holds each name's
 * position in it.
 */
#include "methods/method_catalog.hpp"

#include <stdexcept>

#include "rpc/json_access.hpp"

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

// Method and kind must be there; the other members have defaults. A method is taken to answer in
// JSON unless told otherwise, and "args" that is not an object leaves args null.
MethodDeclaration spec_from_json(const json& entry) {
  MethodDeclaration declared;
  const auto method = text_member(entry, "method");
  const auto kind = text_member(entry, "kind");
  if (!method || method->empty() || !kind) throw std::runtime_error("entry without method or kind");
  declared.method = *method;
  declared.kind = *kind;
  declared.title = text_or_empty(entry, "title");
  declared.description = text_or_empty(entry, "description");
  declared.network = bool_member(entry, "network").value_or(false);
  declared.destructive = bool_member(entry, "destructive").value_or(false);
  declared.json = bool_member(entry, "json").value_or(true);
  declared.scope = scope_from_text(text_or_empty(entry, "scope"));
  if (const json* args = member(entry, "args"); args != nullptr && args->is_object()) {
    declared.args = *args;
  }
  return declared;
}

// The shared part of both listings. The scope is left out, so it stays internal to the tool.
json announcement(const MethodDeclaration& declared) {
  return {{"method", declared.method},
          {"title", declared.title},
          {"description", declared.description},
          {"kind", declared.kind},
          {"network", declared.network},
          {"destructive", declared.destructive},
          {"json", declared.json}};
}

}  // namespace

MethodCatalog MethodCatalog::from_json(const nlohmann::json& list) {
  if (!list.is_array()) throw std::runtime_error("methods.json: not an array");
  MethodCatalog catalog;
  for (const auto& entry : list) {
    MethodDeclaration declared;
    try {
      declared = spec_from_json(entry);
    } catch (const std::runtime_error& error) {
      // Adds the entry itself to the message, since the inner errors do not say which one failed.
      throw std::runtime_error("methods.json: " + std::string(error.what()) + " in " +
                               compact(entry));
    }
    // The index is filled before the push, so the current size is the position the entry is about
    // to take: the third entry gets 2.
    if (!catalog.index_.emplace(declared.method, catalog.methods_.size()).second) {
      throw std::runtime_error("methods.json: " + declared.method + " twice");
    }
    catalog.methods_.push_back(std::move(declared));
  }
  return catalog;
}

// The pointer leads into the catalog's own vector and must not outlive it. An unknown name gives
// null.
const MethodDeclaration* MethodCatalog::find(std::string_view method) const {
  const auto found = index_.find(method);
  return found == index_.end() ? nullptr : &methods_[found->second];
}

nlohmann::json MethodCatalog::announced() const {
  json list = json::array();
  for (const auto& declared : methods_) list.push_back(announcement(declared));
  return list;
}

// Methods without arguments still carry "args", with the value null.
nlohmann::json MethodCatalog::described() const {
  json list = json::array();
  for (const auto& declared : methods_) {
    json entry = announcement(declared);
    entry["args"] = declared.args;
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace fq::clisim
