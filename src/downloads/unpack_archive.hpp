#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "downloads/unpack_limits.hpp"
#include "util/file_io.hpp"

namespace fq::downloads {

// A "tar" that has not finished by then is ended: a damaged archive must not hold the job.
inline constexpr std::chrono::seconds kTarTimeLimit{600};

// Unpacks a "zip" (see unpack_zip), "tar.xz" or "tar.gz" (the system's tar, owners not
// restored) archive into the folder, created first. Both kinds give plain files and folders only
// (see unpacked_modes) and refuse an archive past the limits before writing it. Answers the
// failure's text.
[[nodiscard]] util::ErrorText unpack_archive(
    const std::filesystem::path& archive, const std::string& kind,
    const std::filesystem::path& folder, std::chrono::milliseconds tar_time_limit = kTarTimeLimit,
    const UnpackLimits& limits = {});

}  // namespace fq::downloads
