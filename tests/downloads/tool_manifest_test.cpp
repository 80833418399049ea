/*
 * Checks how the tools manifest is turned from JSON text into a typed structure, and which message
 * a faulty text gives. The tests start from one valid manifest and change a single thing in it, so
 * a failure points at that member. The last test reads the manifest built into the program
 * instead.
 */
#include "downloads/tool_manifest.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace fq::downloads {
namespace {

using nlohmann::json;

// The smallest manifest with every member, one FFmpeg archive for this build.
json valid_manifest() {
  // Each call parses a fresh copy, so a test may change its own without touching another's.
  return json::parse(R"({
    "generated": "2026-10-10",
    "ffmpeg": {"version": "9.0.2", "license": "GPL", "licenseUrl": "https://ffmpeg.org/legal.html",
               "sources": {"linux": "https://github.com/x"},
               "targets": {"x86_64-unknown-linux-gnu": [
                 {"url": "https://github.com/a.tar.xz", "sha256": "ab", "size": 12, "kind": "tar.xz",
                  "files": [{"from": "d/bin/ffmpeg", "to": "ffmpeg"}]}]}},
    "chrome": {"endpoint": "https://googlechromelabs.github.io/x.json", "channel": "Stable",
               "platforms": {"x86_64-unknown-linux-gnu": "linux64"}, "macTeamId": "T",
               "windowsSigner": "S", "license": "L", "licenseUrl": "https://u"}})");
}

TEST(ToolManifest, ReadsEveryMember) {
  json text = valid_manifest();
  text["ffmpeg"]["extra"] = 1;  // unknown members are ignored
  const Manifest manifest = parse_tool_manifest(text.dump());
  const Archive& archive = manifest.ffmpeg.targets.at("x86_64-unknown-linux-gnu").at(0);
  EXPECT_EQ(archive.size, 12u);
  EXPECT_EQ(archive.kind, "tar.xz");
  EXPECT_EQ(archive.files.at(0).from, "d/bin/ffmpeg");
  // The platform name is looked up under the target of the running build, so this value holds for
  // x86_64 Linux.
  EXPECT_EQ(chrome_platform_for_target(manifest.chrome), "linux64");
  EXPECT_EQ(manifest.chrome.license_url, "https://u");
}

TEST(ToolManifest, RefusesFaultyTextsNamingTheFault) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::string valid = valid_manifest().dump();
  // The pointer names the object that loses the member; an empty pointer is the whole document.
  auto without = [](const json::json_pointer& where, const std::string& member) {
    json text = valid_manifest();
    text[where].erase(member);
    return text.dump();
  };
  auto with_size = [](json size) {
    json text = valid_manifest();
    text["ffmpeg"]["targets"]["x86_64-unknown-linux-gnu"][0]["size"] = size;
    return text.dump();
  };
  // A JSON object in memory holds one value per name, so the duplicates are spliced into the text.
  // substr(1) drops the opening brace, which the new beginning supplies; the second splice puts
  // another channel right before the existing one, to show that nested objects are checked too.
  const Case cases[] = {
      {without(json::json_pointer(""), "generated"), "missing field `generated`"},
      {without(json::json_pointer("/chrome"), "windowsSigner"), "missing field `windowsSigner`"},
      {without(json::json_pointer("/ffmpeg/targets/x86_64-unknown-linux-gnu/0/files/0"), "to"),
       "missing field `to`"},
      {R"({"generated": "a", )" + valid.substr(1), "duplicate field `generated`"},
      {valid.substr(0, valid.find(R"("channel")")) + R"("channel":"Beta",)" +
           valid.substr(valid.find(R"("channel")")),
       "duplicate field `channel`"},
      {with_size(-1), "invalid type: expected a non-negative integer for `size`"},
      {with_size(1.5), "invalid type: expected a non-negative integer for `size`"},
      {with_size("12"), "invalid type: expected a non-negative integer for `size`"},
      {"{", "not a JSON text"},
  };
  for (const Case& faulty : cases) {
    try {
      // Reaching the next line means that nothing was thrown. It records a failure without leaving
      // the loop, so the remaining texts are still tried.
      parse_tool_manifest(faulty.text);
      ADD_FAILURE() << "accepted: " << faulty.text;
    } catch (const ManifestError& error) {
      EXPECT_EQ(std::string(error.what()), "tools manifest: " + faulty.message) << faulty.text;
    }
  }
}

TEST(ToolManifest, BuiltInManifestOffersTheBrowserButNoUnconfirmedFfmpegBuild) {
  const Manifest manifest = load_tool_manifest();
  // These values are pinned to the built-in manifest, so a change of version or channel there has
  // to be made here as well.
  EXPECT_EQ(manifest.ffmpeg.version, "9.0.2");
  EXPECT_EQ(chrome_platform_for_target(manifest.chrome), "linux64");
  EXPECT_EQ(manifest.chrome.channel, "Stable");
  // Archives are listed only with their published digests; none could be confirmed yet.
  EXPECT_FALSE(manifest.ffmpeg.targets.contains("x86_64-unknown-linux-gnu"));
}

}  // namespace
}  // namespace fq::downloads
