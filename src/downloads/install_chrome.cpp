/*
 * Turns one channel of the version document into an installed browser folder. The document gives
 * the version and the archive's address; the archive is then downloaded, unpacked and checked
 * inside the staging folder. The installed copy is touched only by the last step, so a failure
 * before it leaves that copy as it was.
 */
#include "downloads/install_chrome.hpp"

#include "downloads/browser_check.hpp"
#include "downloads/download_hosts.hpp"
#include "downloads/replace_folder.hpp"
#include "downloads/tools_folder.hpp"
#include "downloads/unpack_archive.hpp"

namespace fq::downloads {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using util::Failure;

// A null, a value that is not an object and a missing name all answer null, so calls nest without
// checks in between. The pointer leads into the document, which must outlive it.
const json* member(const json* object, const char* name) {
  if (!object || !object->is_object()) return nullptr;
  const auto found = object->find(name);
  return found == object->end() ? nullptr : &*found;
}

// The first entry for the platform decides: when its "url" is missing or not a string, the answer
// is none and later entries are not tried.
std::optional<std::string> archive_url(const json* channel, const std::string& platform) {
  const json* downloads = member(member(channel, "downloads"), "chrome");
  if (!downloads || !downloads->is_array()) return std::nullopt;
  for (const json& entry : *downloads) {
    const json* name = member(&entry, "platform");
    if (!name || !name->is_string() || *name != platform) continue;
    const json* url = member(&entry, "url");
    if (!url || !url->is_string()) return std::nullopt;
    return url->get<std::string>();
  }
  return std::nullopt;
}

}  // namespace

util::OrError<std::string> install_chrome(DownloadClient& client, const Chrome& chrome,
                                          const fs::path& staging, const fs::path& tools,
                                          const std::atomic<bool>& cancel,
                                          const ProgressEmitter& emit) {
  const auto platform = chrome_platform_for_target(chrome);
  if (!platform) return Failure{"Chrome for Testing has no build for this platform"};
  emit("resolve", 0, std::nullopt, std::nullopt);
  if (!is_allowed_download_url(chrome.endpoint)) return Failure{"endpoint host not allowed"};
  const auto document = client.get_json(chrome.endpoint);
  if (!document.ok()) return Failure{document.error()};
  const json* channel = member(member(&document.value(), "channels"), chrome.channel.c_str());
  const json* version = member(channel, "version");
  if (!version || !version->is_string()) {
    return Failure{"Chrome for Testing: no version in the endpoint answer"};
  }
  const std::string version_text = version->get<std::string>();
  const auto url = archive_url(channel, *platform);
  if (!url) return Failure{"Chrome for Testing: no download for " + *platform};
  // This address comes out of the downloaded document, so it must pass the host list before the
  // first request to it.
  if (!is_allowed_download_url(*url)) {
    return Failure{"Chrome for Testing: unexpected download host " + host_or_question_mark(*url)};
  }

  // Asked once up front, so that every later stage reports the same total. Without a length the
  // total stays none and the stages after the download report 0 bytes.
  const std::optional<std::uint64_t> total = client.head_length(*url);
  const fs::path archive = staging / "chrome.zip";
  const auto digest = client.download_to_file(
      *url, archive, cancel, [&](std::uint64_t written, std::optional<std::uint64_t>) {
        emit("download", written, total, version_text);
      });
  if (!digest.ok()) return Failure{digest.error()};
  const std::uint64_t size = total.value_or(0);
  emit("unpack", size, total, std::nullopt);
  const fs::path unpacked = staging / "u";
  if (auto error = unpack_archive(archive, "zip", unpacked)) return Failure{*error};
  std::error_code ignored;
  fs::remove(archive, ignored);

  // The archive must hold a folder named after the platform: "linux64" is looked for in
  // "u/chrome-linux64".
  const fs::path browser = unpacked / ("chrome-" + *platform);
  const fs::path program = chrome_executable(browser);
  std::error_code error;
  // symlink_status does not follow links, so a link in the program's place is refused just like a
  // missing file.
  if (!fs::is_regular_file(fs::symlink_status(program, error))) {
    return Failure{"Chrome for Testing archive has an unexpected layout"};
  }
  emit("verify", size, total, std::nullopt);
  if (auto refused = check_browser_executable(program)) return Failure{*refused};
  emit("install", size, total, std::nullopt);
  // The old copy goes with the staging folder, at the latest at the next start.
  if (auto failed = replace_folder(browser, chrome_folder(tools))) return Failure{*failed};
  return "Chrome for Testing " + version_text;
}

}  // namespace fq::downloads
