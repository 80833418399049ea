/*
 * Turns a parsed policy document into checked directive maps and renders one page's header text
 * from them. The reader works from the top down and hands each helper a place string that grows on
 * the way, such as "pages./index.html.scripts[2]", so an exception can name the exact spot. The
 * renderer checks nothing itself: it relies on policies and hashes that have passed the reader,
 * and on global scripts that already have the same form.
 */
#include "config/content_policy.hpp"

#include <algorithm>
#include <string_view>

namespace fq::config {
namespace {

// Callers use the value straight after a failed check, which holds only because this never
// returns.
[[noreturn]] void fail(const std::string& place, std::string_view reason) {
  throw PolicyFileError(place + ": " + std::string(reason));
}

// The empty test is needed because all_of is true for an empty range.
bool is_directive_name(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(),
                                      [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

// A space, ';' or ',' inside a source would split it in the header. Bytes from 0x80 up fail
// whether char is signed (below ' ') or unsigned (above 0x7f).
bool is_source(std::string_view source) {
  return !source.empty() && std::all_of(source.begin(), source.end(), [](char c) {
    return c > ' ' && c < 0x7f && c != ';' && c != ',' && c != '"' && c != '\\';
  });
}

std::vector<std::string> read_sources(const nlohmann::json& list, const std::string& place) {
  if (!list.is_array()) fail(place, "expected a list of sources");
  std::vector<std::string> sources;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& item = list[i];
    // The type test must come first: get_ref on another type throws the JSON library's own
    // exception instead of PolicyFileError.
    if (!item.is_string() || !is_source(item.get_ref<const std::string&>())) {
      fail(place + "[" + std::to_string(i) + "]", "not a source");
    }
    sources.push_back(item.get<std::string>());
  }
  return sources;
}

const nlohmann::json& member(const nlohmann::json& object, const char* name,
                             const std::string& place) {
  const auto found = object.find(name);
  if (found == object.end()) fail(place, std::string("missing \"") + name + "\"");
  return *found;
}

Policy read_policy(const nlohmann::json& object, const std::string& place) {
  // An empty policy is refused, while an empty source list passes and later yields a directive
  // name alone.
  if (!object.is_object() || object.empty()) fail(place, "expected an object of directives");
  Policy policy;
  for (const auto& [name, sources] : object.items()) {
    if (!is_directive_name(name)) fail(place, "bad directive name");
    policy.emplace(name, read_sources(sources, place + "." + name));
  }
  return policy;
}

}  // namespace

PolicyFile read_policy_file(const nlohmann::json& document) {
  if (!document.is_object()) fail("csp.json", "expected an object");
  PolicyFile file;
  file.production = read_policy(member(document, "production", "csp.json"), "production");
  file.development = read_policy(member(document, "development", "csp.json"), "development");
  const auto& pages = member(document, "pages", "csp.json");
  if (!pages.is_object()) fail("pages", "expected an object");
  for (const auto& [key, hashes] : pages.items()) {
    const std::string place = "pages." + key;
    if (!key.starts_with('/') || !hashes.is_object()) fail(place, "expected a page key and hashes");
    file.pages.emplace(
        key, PageHashes{read_sources(member(hashes, "scripts", place), place + ".scripts"),
                        read_sources(member(hashes, "styles", place), place + ".styles")});
  }
  return file;
}

std::string policy_header(const Policy& policy, const PageHashes& page,
                          std::span<const std::string> global_scripts) {
  std::string header;
  for (const auto& [directive, sources] : policy) {
    // Works on a copy, so one policy can serve many pages without collecting their hashes.
    std::vector<std::string> all = sources;
    // Hashes join only a directive that the policy itself names; none is created for them.
    if (directive == "script-src") {
      all.insert(all.end(), global_scripts.begin(), global_scripts.end());
      all.insert(all.end(), page.scripts.begin(), page.scripts.end());
    } else if (directive == "style-src") {
      all.insert(all.end(), page.styles.begin(), page.styles.end());
    }
    if (!header.empty()) header += "; ";
    header += directive;
    for (const auto& source : all) header += " " + source;
  }
  return header;
}

}  // namespace fq::config
