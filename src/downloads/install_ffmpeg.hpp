#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

#include "downloads/download_client.hpp"
#include "downloads/tool_manifest.hpp"
#include "downloads/tool_progress.hpp"
#include "util/or_error.hpp"

namespace fq::downloads {

// Downloads, proves, unpacks and stages this build's FFmpeg archives; only a staged ffmpeg that
// runs reaches the tools' bin folder. Answers its "-version" line.
util::OrError<std::string> install_ffmpeg(DownloadClient& client, const Ffmpeg& ffmpeg,
                                          const std::filesystem::path& staging,
                                          const std::filesystem::path& tools,
                                          const std::atomic<bool>& cancel,
                                          const ProgressEmitter& emit);

// The first line the program prints for "-version" (its error output when the standard output
// is empty), or none when it cannot be started or prints nothing.
std::optional<std::string> check_ffmpeg_runs(const std::filesystem::path& program);

// The path of an address: from the first "/" after the host up to any "?" or "#".
std::string url_path(std::string_view url);

}  // namespace fq::downloads
