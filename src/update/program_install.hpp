#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "util/file_io.hpp"
#include "util/or_error.hpp"

namespace fq::update {

// The per-user install root: one folder per installed version, "<version>.partial" while one
// is unpacked, and the link "current" naming the version that starts.
std::filesystem::path install_root(const std::filesystem::path& data_dir);

inline constexpr std::string_view kCurrentLink = "current";

// Why this program cannot replace itself, or none: it must run from a version folder of the
// install root (through "current" or not). A build run from its source tree, or a copy placed
// anywhere else, would be left as it is while a new version went elsewhere.
[[nodiscard]] util::ErrorText install_refusal(const std::optional<std::filesystem::path>& root,
                                              const std::optional<std::filesystem::path>& running);

// Unpacks the package (a tar.gz of the program's folder, already verified) into
// "<version>.partial", checks that it holds the program, renames it to "<version>" and points
// "current" at it in one rename. Answers the program to start: "current/<program>".
util::OrError<std::filesystem::path> install_package(const std::filesystem::path& root,
                                                     const std::string& version,
                                                     const std::filesystem::path& package);

}  // namespace fq::update
