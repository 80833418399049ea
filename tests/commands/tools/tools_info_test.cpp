/*
 * Checks how tools_info describes ffmpeg and Chrome from a manifest and a tools folder. Most tests
 * pass a small manifest built here and a temporary folder, then read the answer as an array with
 * ffmpeg at index 0 and Chrome at index 1. The last test goes through the command instead, which
 * takes its manifest and folder from the program. The expected values assume an x86-64 Linux
 * build.
 */
#include "commands/tools/tools_info.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "downloads/tool_manifest.hpp"
#include "support/data_folder_app.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using fq::testing::DataFolderApp;
using nlohmann::ordered_json;

// Each size becomes one archive of the Linux target. An empty list still leaves the target in the
// manifest, because operator[] creates the entry.
downloads::Manifest manifest_with_archives(std::vector<std::uint64_t> sizes) {
  downloads::Manifest manifest;
  manifest.ffmpeg.version = "9.0.2";
  manifest.ffmpeg.sources = {{"linux", "https://linux.example"}, {"windows", "https://w"}};
  auto& archives = manifest.ffmpeg.targets["x86_64-unknown-linux-gnu"];
  for (const auto size : sizes) {
    downloads::Archive archive;
    archive.size = size;
    archives.push_back(archive);
  }
  manifest.chrome.platforms = {{"x86_64-unknown-linux-gnu", "linux64"}};
  return manifest;
}

// ofstream does not create missing folders, so the parent comes first. The temporary stream closes
// the file at the end of its statement.
void touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

TEST(ToolsInfo, FreshFolderAnswersBothAvailableAndNotInstalled) {
  fq::testing::TempDir tools;
  const auto info = tools_info(manifest_with_archives({100, 23}), tools.path() / "tools");
  // Comparing the dumped text fixes the order of the keys as well as their values. The size is the
  // sum of the archives, 100 + 23 = 123, and the source is the Linux one of the two in the
  // manifest.
  EXPECT_EQ(info.dump(),
            R"([{"tool":"ffmpeg","available":true,"version":"9.0.2","size":123,"license":"",)"
            R"("licenseUrl":"","source":"https://linux.example","installed":false,)"
            R"("folder":"tools/bin"},)"
            R"({"tool":"chrome","available":true,"version":null,"size":null,"license":"",)"
            R"("licenseUrl":"","source":"https://googlechromelabs.github.io/chrome-for-testing/",)"
            R"("installed":false,"folder":"tools/chrome"}])");
}

TEST(ToolsInfo, AvailableWhenTheManifestNamesTheTarget) {
  struct Case {
    const char* name;
    downloads::Manifest manifest;
    bool available;
    ordered_json size;
  };
  // A named target without archives is available with size 0, the empty sum; without a target the
  // size is null.
  const Case cases[] = {
      {"a target without archives", manifest_with_archives({}), true, 0},
      {"no target at all", downloads::Manifest{}, false, nullptr},
  };
  fq::testing::TempDir tools;
  // Copies each case, since the loop edits the manifest and the array is const.
  for (Case entry : cases) {
    entry.manifest.chrome.platforms.erase("x86_64-unknown-linux-gnu");
    entry.manifest.ffmpeg.version = "9.0.2";
    const auto info = tools_info(entry.manifest, tools.path());
    EXPECT_EQ(info[0]["available"], entry.available) << entry.name;
    EXPECT_EQ(info[0]["size"], entry.size) << entry.name;
    EXPECT_EQ(info[0]["version"], "9.0.2") << entry.name;
    EXPECT_FALSE(info[1]["available"]) << entry.name;
  }
}

TEST(ToolsInfo, OnlyTheProgramFilesCountAsInstalled) {
  struct Case {
    std::vector<std::string> files;
    std::vector<std::string> folders;
    bool ffmpeg;
    bool chrome;
  };
  // ffmpeg alone is enough without ffprobe, but not the reverse. Folders bearing the program names
  // do not count, nor do a Windows file name or Chrome's folder name from the archive.
  const Case cases[] = {
      {{"bin/ffmpeg", "chrome/chrome"}, {}, true, true},
      {{"bin/ffprobe"}, {"bin/ffmpeg", "chrome/chrome"}, false, false},
      {{"chrome-linux64/chrome", "bin/ffmpeg.exe"}, {}, false, false},
  };
  for (const Case& layout : cases) {
    fq::testing::TempDir tools;
    for (const auto& file : layout.files) touch(tools / file);
    for (const auto& folder : layout.folders) fs::create_directories(tools / folder);
    const auto info = tools_info(manifest_with_archives({1}), tools.path());
    EXPECT_EQ(info[0]["installed"], layout.ffmpeg) << layout.files.front();
    EXPECT_EQ(info[1]["installed"], layout.chrome) << layout.files.front();
  }
}

TEST(ToolsInfo, CommandAnswersTheBuiltInManifest) {
  DataFolderApp program;
  touch(program.data_dir() / "tools" / "chrome" / "chrome");
  const auto answer = program.call("tools_info");
  ASSERT_TRUE(answer.ok) << answer.value;
  EXPECT_EQ(answer.value[0]["available"], false);
  EXPECT_EQ(answer.value[1]["available"], true);
  EXPECT_EQ(answer.value[1]["installed"], true);
}

}  // namespace
}  // namespace fq::commands
