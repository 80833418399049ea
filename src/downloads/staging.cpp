/*
 * Clears leftover job folders by their name prefix, as far as the system lets it.
 */
#include "downloads/staging.hpp"

#include "downloads/tools_folder.hpp"

namespace fq::downloads {

void remove_stale_staging(const std::filesystem::path& tools) {
  namespace fs = std::filesystem;
  std::error_code error;
  // A tools folder that cannot be opened sets the error, and the loop does not run.
  for (fs::directory_iterator entries(tools, error), end; !error && entries != end;
       entries.increment(error)) {
    if (!entries->path().filename().string().starts_with(kStagingPrefix)) continue;
    std::error_code ignored;
    fs::remove_all(entries->path(), ignored);
  }
}

}  // namespace fq::downloads
