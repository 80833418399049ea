#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace fq::clisim {

// What a method needs to be called on.
enum class Scope {
  none,    // nothing: system, account and session methods
  folder,  // an app folder ("project")
  apple,   // an app with an App Store side, in a folder or store-only ("virtual")
  play,    // an app with a Google Play side
  stores,  // an app on either store; the answer has one part per store
};

// One method as the tool announces it, with the scope its calls need and, for the method list of
// "system.methods", the description of its arguments.
struct MethodDeclaration {
  std::string method;
  std::string title;
  std::string description;
  std::string kind;  // "read", "write", "owner", "system", "portfolio", "account", "session"
  bool network = false;
  bool destructive = false;
  bool json = true;
  Scope scope = Scope::none;
  nlohmann::json args;  // null when the method takes no arguments

  bool changes_something() const { return kind == "write" || kind == "owner"; }
};

// The methods of the tool, in announcement order, from data/methods.json.
class MethodCatalog {
 public:
  // Throws std::runtime_error naming the first entry that is not a valid method.
  static MethodCatalog from_json(const nlohmann::json& list);

  const MethodDeclaration* find(std::string_view method) const;
  const std::vector<MethodDeclaration>& all() const { return methods_; }

  // The "methods" of the handshake reply.
  nlohmann::json announced() const;
  // The "methods" of "system.methods": the announcement with "args".
  nlohmann::json described() const;

 private:
  std::vector<MethodDeclaration> methods_;
  std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace fq::clisim
