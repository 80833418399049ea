#pragma once

#include <filesystem>

namespace fq::downloads {

// Removes every ".staging-*" folder of the tools folder. Only at start-up: then no job runs, so
// each of them is what a crashed or killed job left behind.
void remove_stale_staging(const std::filesystem::path& tools);

}  // namespace fq::downloads
