#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace fq::util {

// The system's message followed by " (os error N)", the one form every file and process error
// takes in messages and logs.
std::string os_error_text(int error_number);
std::string os_error_text(const std::error_code& error);

// "{path}: {os error text}", for errors that name their file.
std::string file_error_text(const std::filesystem::path& path, int error_number);
std::string file_error_text(const std::filesystem::path& path, const std::error_code& error);

}  // namespace fq::util
