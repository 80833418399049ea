/*
 * Turns the JSON text of the tool manifest into plain structs and throws ManifestError at the
 * first thing that does not fit. Each JSON object is wrapped in a Fields, which checks it once and
 * then hands out members by name. Nested lists and maps go through list_of and map_of, which call
 * a reader function for each element, so a fault deep down ends the whole parse.
 * load_tool_manifest feeds the built-in bytes through the same path.
 */
#include "downloads/tool_manifest.hpp"

#include <nlohmann/json.hpp>

#include "downloads/build_target.hpp"
#include "downloads/tool_manifest_data.hpp"
#include "util/json_document.hpp"

namespace fq::downloads {
namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& reason) {
  throw ManifestError("tools manifest: " + reason);
}

// An object whose members are required by name; a repeated member fails the whole record.
class Fields {
 public:
  Fields(const json& value, std::string_view what) : value_(value) {
    if (const auto repeated = util::repeated_member(value)) {
      fail("duplicate field `" + *repeated + "`");
    }
    if (!value.is_object()) fail("invalid type: expected " + std::string(what));
  }

  const json& at(const std::string& name) const {
    const auto found = value_.find(name);
    if (found == value_.end()) fail("missing field `" + name + "`");
    return *found;
  }

  std::string text(const std::string& name) const { return text_of(at(name), name); }

  // Static and taking a value and a name, so that map_of can use it as the reader for maps of
  // plain strings.
  static std::string text_of(const json& value, const std::string& name) {
    if (!value.is_string()) fail("invalid type: expected a string for `" + name + "`");
    return value.get<std::string>();
  }

 private:
  // Only a reference: the parsed document must outlive this object.
  const json& value_;
};

// `checked` is not read afterwards: making it refuses a value that is not an object or repeats a
// member. The map's value type is whatever the reader returns, so text_of gives a map of strings.
template <class Read>
auto map_of(const json& value, const std::string& name, Read read) {
  const Fields checked(value, "a map for `" + name + "`");
  std::map<std::string, std::invoke_result_t<Read, const json&, const std::string&>> entries;
  for (const auto& [key, element] : value.items()) entries.emplace(key, read(element, key));
  return entries;
}

template <class Read>
auto list_of(const json& value, const std::string& name, Read read) {
  if (!value.is_array()) fail("invalid type: expected a list for `" + name + "`");
  std::vector<std::invoke_result_t<Read, const json&, const std::string&>> elements;
  for (const json& element : value) elements.push_back(read(element, name));
  return elements;
}

// The unnamed second argument is there because list_of calls its reader with a name.
FileMap read_file_map(const json& value, const std::string&) {
  const Fields fields(value, "a file map");
  return {fields.text("from"), fields.text("to")};
}

Archive read_archive(const json& value, const std::string&) {
  const Fields fields(value, "an archive");
  Archive archive;
  archive.url = fields.text("url");
  archive.sha256 = fields.text("sha256");
  const json& size = fields.at("size");
  // nlohmann stores a parsed 12 as unsigned, -1 as signed and 12.0 as floating point, so only the
  // first passes and the conversion below cannot wrap.
  if (!size.is_number_unsigned()) fail("invalid type: expected a non-negative integer for `size`");
  archive.size = size.get<std::uint64_t>();
  // Any text passes here; unpack_archive is what answers an error for a kind it does not know.
  archive.kind = fields.text("kind");
  archive.files = list_of(fields.at("files"), "files", read_file_map);
  return archive;
}

Ffmpeg read_ffmpeg(const json& value) {
  const Fields fields(value, "an object for `ffmpeg`");
  Ffmpeg ffmpeg;
  ffmpeg.version = fields.text("version");
  ffmpeg.license = fields.text("license");
  ffmpeg.license_url = fields.text("licenseUrl");
  ffmpeg.sources = map_of(fields.at("sources"), "sources", Fields::text_of);
  // The target's key becomes the list's name: a string under `x` fails with "expected a list for
  // `x`".
  ffmpeg.targets = map_of(fields.at("targets"), "targets", [](const json& list, const auto& key) {
    return list_of(list, key, read_archive);
  });
  return ffmpeg;
}

Chrome read_chrome(const json& value) {
  const Fields fields(value, "an object for `chrome`");
  Chrome chrome;
  chrome.endpoint = fields.text("endpoint");
  chrome.channel = fields.text("channel");
  chrome.platforms = map_of(fields.at("platforms"), "platforms", Fields::text_of);
  chrome.mac_team_id = fields.text("macTeamId");
  chrome.windows_signer = fields.text("windowsSigner");
  chrome.license = fields.text("license");
  chrome.license_url = fields.text("licenseUrl");
  return chrome;
}

}  // namespace

Manifest parse_tool_manifest(std::string_view text) {
  const auto document = util::parse_json_document(text);
  if (!document) fail("not a JSON text");
  // Repeats among the top-level members are reported by the document itself; the first one is
  // enough to fail.
  if (!document->repeated_root_members.empty()) {
    fail("duplicate field `" + document->repeated_root_members.front() + "`");
  }
  const Fields fields(document->value, "a manifest object");
  Manifest manifest;
  manifest.generated = fields.text("generated");
  manifest.ffmpeg = read_ffmpeg(fields.at("ffmpeg"));
  manifest.chrome = read_chrome(fields.at("chrome"));
  return manifest;
}

Manifest load_tool_manifest() {
  const auto bytes = tool_manifest_bytes();
  return parse_tool_manifest(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> chrome_platform_for_target(const Chrome& chrome) {
  const auto found = chrome.platforms.find(std::string(kBuildTarget));
  if (found == chrome.platforms.end()) return std::nullopt;
  return found->second;
}

}  // namespace fq::downloads
