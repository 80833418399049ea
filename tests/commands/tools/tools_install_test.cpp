/*
 * Runs whole tool installations against a local HTTPS server that serves archives built by the
 * tests. The fixture packs an archive, describes it in a manifest or a Chrome version document,
 * and calls tools_install with client options that lead public host names to that server. Tests
 * then compare the returned text or error, the order of the progress events, the files in the
 * tools folder and the table of running jobs. The server is shared by the suite, while the program
 * and its folders are new for each test. The tests need tar with xz support and a Linux host.
 */
#include "commands/tools/tools_install.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <cctype>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include "downloads/sha256_stream.hpp"
#include "downloads/staging.hpp"
#include "support/data_folder_app.hpp"
#include "support/https_test_server.hpp"
#include "support/temp_dir.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using fq::testing::DataFolderApp;
using fq::testing::HttpsTestServer;
using nlohmann::json;

using fq::testing::read_file;

// Must run after the archive is completely written, since the digest covers the bytes on disk at
// that moment.
std::string sha256_of_file(const fs::path& path) {
  downloads::Sha256Stream digest;
  digest.add(read_file(path));
  return digest.finish();
}

// The stream is a temporary, so the file is written and closed before its mode is set. Mode 0755
// lets the installer start the unpacked program.
void write_executable(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
  fs::permissions(path, fs::perms(0755));
}

// A zip of the files below `folder`, keeping their Unix modes.
void zip_folder(const fs::path& folder, const fs::path& archive_path) {
  int code = 0;
  // ZIP_TRUNCATE discards an earlier archive of the same name; without it, files from a previous
  // case would remain in the zip.
  zip_t* archive = zip_open(archive_path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  // A failed ASSERT leaves only this helper. The failure is recorded, but the calling test carries
  // on.
  ASSERT_NE(archive, nullptr);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Folders get no entry of their own; they follow from the relative names, such as
    // chrome-linux64/chrome.
    if (!entry.is_regular_file()) continue;
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    // Start 0 and length -1 mean the whole file. libzip reads it only in zip_close, so the source
    // files must stay in place until then.
    zip_source_t* source = zip_source_file(archive, entry.path().c_str(), 0, -1);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0);
    // Unix modes sit in the upper 16 bits of the external attributes, and 0100000 marks a regular
    // file. Mode 0755 becomes 0100755, or 0x81ED, and is stored as 0x81ED0000.
    const auto mode = static_cast<zip_uint32_t>(entry.status().permissions()) | 0100000;
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

// Reduces the events to the order of their stages. Three download events followed by verify give
// "download", "verify"; repeats of other stages are kept, so an unexpected second "verify" would
// show up.
std::vector<std::string> stages(const std::vector<platform::headless::SentEvent>& events) {
  std::vector<std::string> seen;
  for (const auto& event : events) {
    if (event.event != "tool-download") continue;
    const std::string stage = event.payload["stage"];
    // One "download" per chunk: their number depends on the transport.
    if (stage == "download" && !seen.empty() && seen.back() == "download") continue;
    seen.push_back(stage);
  }
  return seen;
}

class ToolsInstall : public ::testing::Test {
 protected:
  // One server serves all tests of the suite, so files published by one test stay there for the
  // next. Helpers overwrite the names they use.
  static void SetUpTestSuite() { server_ = new HttpsTestServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  // An FFmpeg tar.xz on the test server whose "ffmpeg" prints `banner`.
  downloads::Archive ffmpeg_archive(const std::string& banner, const std::string& name = "ff") {
    // Each name gets its own source folder, so several archives can be built in one test without
    // mixing their files.
    const fs::path source = dir_ / ("src-" + name);
    // The banner lands between single quotes in a shell script and so must not contain one itself.
    // An empty banner prints just a newline.
    write_executable(source / "d/bin/ffmpeg", "#!/bin/sh\nprintf '%s\\n' '" + banner + "'\n");
    write_executable(source / "d/bin/ffprobe", "#!/bin/sh\n");
    const fs::path archive = server_->files() / (name + ".tar.xz");
    EXPECT_EQ(
        std::system(("tar -cJf '" + archive.string() + "' -C '" + source.string() + "' d").c_str()),
        0);
    downloads::Archive entry;
    entry.url = "https://github.com/files/" + name + ".tar.xz";
    // Digest and size are taken from the finished tarball, so the entry is valid until a test
    // spoils it on purpose.
    entry.sha256 = sha256_of_file(archive);
    entry.size = fs::file_size(archive);
    entry.kind = "tar.xz";
    entry.files = {{"d/bin/ffmpeg", "ffmpeg"}, {"d/bin/ffprobe", "ffprobe"}};
    return entry;
  }

  // A Chrome for Testing zip and version document; `layout` names the browser's path.
  void publish_chrome(const std::string& layout, const std::string& program,
                      const std::string& host = "storage.googleapis.com") {
    const fs::path source = dir_ / "chrome-src";
    // Clears the previous layout; otherwise the zip would still hold the browser of an earlier
    // case.
    fs::remove_all(source);
    write_executable(source / layout, program);
    zip_folder(source, server_->files() / "chrome.zip");
    // The win64 entry comes first, so picking the first download instead of the one for linux64
    // would lead to a file this helper does not publish.
    const json document = {
        {"channels",
         {{"Stable",
           {{"version", "131.0.1"},
            {"downloads",
             {{"chrome",
               {{{"platform", "win64"}, {"url", "https://storage.googleapis.com/files/x.zip"}},
                {{"platform", "linux64"},
                 {"url", "https://" + host + "/files/chrome.zip"}}}}}}}}}}};
    std::ofstream(server_->files() / "versions.json") << document.dump();
  }

  ToolJobSetup setup(std::vector<downloads::Archive> archives = {}) {
    ToolJobSetup job;
    job.client = server_->client_options();
    // The job gets a function rather than a manifest, which lets a test make the manifest itself
    // fail. The archives are captured by value, so the function stays valid after setup returns.
    job.manifest = [archives] {
      downloads::Manifest manifest;
      manifest.ffmpeg.version = "9.0.2";
      // With no archives the target exists but is empty, which the installer reports as no build
      // for this platform.
      manifest.ffmpeg.targets["x86_64-unknown-linux-gnu"] = archives;
      manifest.chrome.endpoint = "https://googlechromelabs.github.io/files/versions.json";
      manifest.chrome.channel = "Stable";
      manifest.chrome.platforms = {{"x86_64-unknown-linux-gnu", "linux64"}};
      return manifest;
    };
    return job;
  }

  // Turns a CommandError into text starting with "error: ", so that success and failure can both
  // be checked by comparing one string. Other exceptions pass through and fail the test.
  std::string install(const std::string& tool, const ToolJobSetup& job,
                      const std::string& name = "job-1") {
    try {
      return tools_install(program_.app.state, tool, name, job);
    } catch (const CommandError& error) {
      return std::string("error: ") + error.what();
    }
  }

  fs::path tools() const { return program_.data_dir() / "tools"; }
  std::vector<platform::headless::SentEvent> events() const { return program_.app.shell->events(); }

  static HttpsTestServer* server_;
  fq::testing::TempDir dir_;
  DataFolderApp program_;
};

HttpsTestServer* ToolsInstall::server_ = nullptr;

TEST_F(ToolsInstall, FfmpegPassesItsStagesInOrderAndReachesTheBinFolder) {
  auto archive = ffmpeg_archive("ffmpeg version 9.0.2-test Copyright");
  // Published digests may come in upper case.
  for (char& digit : archive.sha256) digit = static_cast<char>(std::toupper(digit));
  // Stands for the remains of an earlier run under the same job name; the installation must
  // succeed despite them and remove them.
  fs::create_directories(tools() / ".staging-job-1/leftover");

  EXPECT_EQ(install("ffmpeg", setup({archive})), "ffmpeg version 9.0.2-test Copyright");
  EXPECT_TRUE(fs::is_regular_file(tools() / "bin/ffmpeg"));
  EXPECT_TRUE(fs::is_regular_file(tools() / "bin/ffprobe"));
  EXPECT_FALSE(fs::exists(tools() / ".staging-job-1"));
  EXPECT_EQ(stages(events()),
            (std::vector<std::string>{"download", "verify", "unpack", "install", "done"}));
  const auto all = events();
  // The last event is "done", so the one before it is "install". It still carries the full byte
  // count, while "done" goes back to 0 and null and adds the message.
  const auto& install_event = all[all.size() - 2].payload;
  const nlohmann::ordered_json expected = {{"job", "job-1"},
                                           {"tool", "ffmpeg"},
                                           {"stage", "install"},
                                           {"received", archive.size},
                                           {"total", archive.size}};
  EXPECT_EQ(install_event, expected);
  EXPECT_EQ(all.back().payload.dump(),
            R"({"job":"job-1","tool":"ffmpeg","stage":"done","received":0,"total":null,)"
            R"("message":"ffmpeg version 9.0.2-test Copyright"})");
  // A finished job must give its name back, or the same name could not be used again.
  EXPECT_TRUE(program_.app.state.download_jobs.lock()->empty());
}

// Each case spoils one thing in an otherwise valid archive entry. In "missing" the ffmpeg file is
// present and only ffprobe cannot be found, which shows that no half of the pair is installed
// alone. All cases share the name job-1, so each failure must also release it.
TEST_F(ToolsInstall, FfmpegFailuresLeaveTheBinFolderAlone) {
  struct Case {
    std::string name;
    std::function<void(downloads::Archive&)> spoil;
    std::string banner;
    std::string error;
  };
  const Case cases[] = {
      {"digest", [](auto& a) { a.sha256[0] = a.sha256[0] == '0' ? '1' : '0'; }, "ffmpeg version 1",
       "checksum mismatch for /files/digest.tar.xz (deleted)"},
      {"short", [](auto& a) { a.sha256.pop_back(); }, "ffmpeg version 1",
       "checksum mismatch for /files/short.tar.xz (deleted)"},
      {"silent", [](auto&) {}, "", "the downloaded ffmpeg does not run: "},
      {"other", [](auto&) {}, "something else",
       "the downloaded ffmpeg does not run: something else"},
      {"missing", [](auto& a) { a.files[1].from = "d/bin/ffprobe.exe"; }, "ffmpeg version 1",
       "d/bin/ffprobe.exe missing in the archive"},
      {"unsafe", [](auto& a) { a.files[0].to = "../ffmpeg"; }, "ffmpeg version 1",
       "unsafe path in the manifest: ../ffmpeg"},
      {"gone", [](auto& a) { a.url = "https://github.com/files/none.tar.xz"; }, "ffmpeg version 1",
       "download: github.com answered 404 Not Found"},
  };
  for (const Case& entry : cases) {
    // The case name becomes the archive's file name, which is why the checksum messages mention
    // digest.tar.xz and short.tar.xz.
    auto archive = ffmpeg_archive(entry.banner, entry.name);
    entry.spoil(archive);
    EXPECT_EQ(install("ffmpeg", setup({archive})), "error: " + entry.error) << entry.name;
    EXPECT_FALSE(fs::exists(tools() / "bin/ffmpeg")) << entry.name;
    EXPECT_FALSE(fs::exists(tools() / ".staging-job-1")) << entry.name;
    // Events pile up over the loop, so only the last one belongs to the current case.
    EXPECT_EQ(events().back().payload["stage"], "error") << entry.name;
    EXPECT_EQ(events().back().payload["message"], entry.error) << entry.name;
  }
  EXPECT_EQ(install("ffmpeg", setup({})),
            "error: no ffmpeg build for this platform in the manifest");
}

TEST_F(ToolsInstall, LinkedProgramInTheArchiveNeverReachesTheBinFolder) {
  // Supplies a valid entry first; the tarball behind it is then replaced by one in which ffprobe
  // is a symbolic link.
  auto archive = ffmpeg_archive("ffmpeg version 1", "linked");
  const fs::path source = dir_ / "src-linked2";
  write_executable(source / "d/bin/ffmpeg", "#!/bin/sh\necho 'ffmpeg version 1'\n");
  fs::create_symlink("/etc/hostname", source / "d/bin/ffprobe");
  const fs::path tarball = server_->files() / "linked.tar.xz";
  ASSERT_EQ(
      std::system(("tar -cJf '" + tarball.string() + "' -C '" + source.string() + "' d").c_str()),
      0);
  // Without the new digest and size the job would stop at the checksum and never reach the link.
  archive.sha256 = sha256_of_file(tarball);
  archive.size = fs::file_size(tarball);
  EXPECT_EQ(install("ffmpeg", setup({archive})), "error: d/bin/ffprobe missing in the archive");
  // symlink_status looks at the link itself. A plain exists would follow it and report false for a
  // dangling link, hiding one that had been installed.
  EXPECT_FALSE(fs::exists(fs::symlink_status(tools() / "bin/ffprobe")));
}

TEST_F(ToolsInstall, ChromeIsResolvedDownloadedCheckedAndInstalled) {
  // The host's own /bin/true serves as the browser, because the installer accepts only an x86-64
  // Linux program. The test therefore needs such a host.
  publish_chrome("chrome-linux64/chrome", read_file("/bin/true"));
  EXPECT_EQ(install("chrome", setup()), "Chrome for Testing 131.0.1");
  EXPECT_TRUE(fs::is_regular_file(tools() / "chrome/chrome"));
  // Unlike ffmpeg, "verify" follows "unpack": the check looks at the unpacked browser, and the
  // version document here carries no digest.
  EXPECT_EQ(stages(events()), (std::vector<std::string>{"resolve", "download", "unpack", "verify",
                                                        "install", "done"}));
  // The version document names no size, so the total in the events has to come from the download
  // itself.
  const auto size = fs::file_size(server_->files() / "chrome.zip");
  for (const auto& event : events()) {
    if (event.payload["stage"] == "download") {
      EXPECT_EQ(event.payload["total"], size);
      EXPECT_EQ(event.payload["message"], "131.0.1");
    }
  }
}

TEST_F(ToolsInstall, ChromeRefusesUnexpectedDocumentsAndArchives) {
  struct Case {
    std::string layout;
    std::string program;
    std::string host;
    std::string error;
  };
  const std::string elf = read_file("/bin/true");
  const Case cases[] = {
      {"chrome-win64/chrome", elf, "storage.googleapis.com",
       "Chrome for Testing archive has an unexpected layout"},
      {"chrome-linux64/chrome", "#!/bin/sh\n", "storage.googleapis.com",
       "Chrome for Testing: the browser is not an x86-64 Linux program"},
      {"chrome-linux64/chrome", elf, "elsewhere.example",
       "Chrome for Testing: unexpected download host elsewhere.example"},
  };
  fs::create_directories(tools() / "chrome");
  // Represents a browser installed earlier. Every refusal below must leave it as it was, whether
  // the host, the layout or the program is at fault.
  std::ofstream(tools() / "chrome/chrome") << "old";
  for (const Case& entry : cases) {
    publish_chrome(entry.layout, entry.program, entry.host);
    EXPECT_EQ(install("chrome", setup()), "error: " + entry.error) << entry.layout;
    EXPECT_EQ(read_file(tools() / "chrome/chrome"), "old");
  }
  // The channel exists but has neither version nor downloads, so the job fails before any archive
  // is fetched.
  std::ofstream(server_->files() / "versions.json") << R"({"channels":{"Stable":{}}})";
  EXPECT_EQ(install("chrome", setup()),
            "error: Chrome for Testing: no version in the endpoint answer");
}

// Job names have 1 to 64 characters: 65 are refused, while 64 get as far as the manifest error.
// The name becomes part of the staging folder, as in .staging-job-1, where a slash would split the
// path. Tool names are case-sensitive.
TEST_F(ToolsInstall, RefusesBadNamesAndSecondJobs) {
  for (const auto& [tool, job] :
       std::vector<std::pair<std::string, std::string>>{{"ffmpeg", ""},
                                                        {"ffmpeg", std::string(65, 'j')},
                                                        {"ffmpeg", "a b"},
                                                        {"chrome", "a/b"},
                                                        {"FFmpeg", "j"},
                                                        {"chromium", "j"}}) {
    EXPECT_EQ(install(tool, setup(), job), "error: bad tool or job") << tool << " " << job;
  }
  EXPECT_EQ(install("ffmpeg", setup(), std::string(64, 'j')),
            "error: no ffmpeg build for this platform in the manifest");

  // A slow archive keeps the first job running.
  downloads::Archive slow;
  slow.url = "https://github.com/slow/50";
  slow.kind = "tar.xz";
  // The first job runs on its own thread. The loop after it waits until the job is registered;
  // otherwise one of the later calls could get in first and the expected refusals would not occur.
  auto first =
      std::async(std::launch::async, [&] { return install("ffmpeg", setup({slow}), "first"); });
  while (program_.app.state.download_jobs.lock()->empty()) std::this_thread::sleep_for(10ms);
  // The job name is checked before the tool: "first" is refused even for Chrome, which nobody is
  // installing. The next call has a free name and fails on the tool.
  EXPECT_EQ(install("chrome", setup(), "first"), "error: this download is already running");
  EXPECT_EQ(install("ffmpeg", setup({slow}), "second"), "error: this tool is being installed");
  EXPECT_TRUE(program_.call("job_cancel", {{"job", "first"}}).ok);
  // Measured from after the cancel call, so the two seconds limit how long the running download
  // takes to notice it.
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(first.get(), "error: cancelled");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
  EXPECT_EQ(events().back().payload.dump(),
            R"({"job":"first","tool":"ffmpeg","stage":"cancelled","received":0,"total":null})");
  EXPECT_FALSE(fs::exists(tools() / ".staging-first"));
}

TEST_F(ToolsInstall, ManifestFailureSendsNoEventAndFreesTheName) {
  ToolJobSetup broken = setup();
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // does not fit a function returning a manifest.
  broken.manifest = []() -> downloads::Manifest {
    throw downloads::ManifestError("tools manifest: missing field `chrome`");
  };
  // install() catches only CommandError, so the expected text also shows that the manifest's
  // exception arrives as one.
  EXPECT_EQ(install("chrome", broken), "error: tools manifest: missing field `chrome`");
  EXPECT_TRUE(stages(events()).empty());
  EXPECT_TRUE(program_.app.state.download_jobs.lock()->empty());
}

TEST_F(ToolsInstall, RemovalOfBothTools) {
  write_executable(tools() / "bin/ffmpeg", "x");
  write_executable(tools() / "bin/ffprobe", "x");
  write_executable(tools() / "bin/other", "x");
  write_executable(tools() / "chrome/chrome", "x");
  // Each tool is removed twice; the second round finds nothing and must still succeed.
  for (const char* tool : {"ffmpeg", "chrome", "ffmpeg", "chrome"}) {
    EXPECT_TRUE(program_.call("tools_uninstall", {{"tool", tool}}).ok) << tool;
  }
  EXPECT_FALSE(fs::exists(tools() / "bin/ffmpeg"));
  EXPECT_FALSE(fs::exists(tools() / "bin/ffprobe"));
  // In bin only the two known programs go and other files stay, whereas the chrome folder is
  // removed as a whole.
  EXPECT_TRUE(fs::exists(tools() / "bin/other"));
  EXPECT_FALSE(fs::exists(tools() / "chrome"));
  const auto answer = program_.call("tools_uninstall", {{"tool", "Chrome"}});
  EXPECT_EQ(answer.value, DataFolderApp::error("unknown tool Chrome"));
}

TEST(StaleStaging, OnlyStagingFoldersGo) {
  fq::testing::TempDir tools;
  // The subfolder makes the staging folder non-empty, so removal has to be recursive.
  fs::create_directories(tools / ".staging-old/u0");
  fs::create_directories(tools / "bin");
  fs::create_directories(tools / "chrome");
  downloads::remove_stale_staging(tools.path());
  EXPECT_FALSE(fs::exists(tools / ".staging-old"));
  EXPECT_TRUE(fs::exists(tools / "bin"));
  EXPECT_TRUE(fs::exists(tools / "chrome"));
}

}  // namespace
}  // namespace fq::commands
