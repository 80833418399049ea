#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "downloads/download_client.hpp"
#include "downloads/tool_manifest.hpp"
#include "downloads/tool_progress.hpp"
#include "util/or_error.hpp"

namespace fq::downloads {

// Asks the version document for the channel's version and archive, downloads and unpacks it,
// checks the browser and replaces the tools' "chrome" folder. Answers "Chrome for Testing {v}".
util::OrError<std::string> install_chrome(DownloadClient& client, const Chrome& chrome,
                                          const std::filesystem::path& staging,
                                          const std::filesystem::path& tools,
                                          const std::atomic<bool>& cancel,
                                          const ProgressEmitter& emit);

}  // namespace fq::downloads
