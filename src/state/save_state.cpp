#include "state/save_state.hpp"

#include <cerrno>
#include <cstdio>

#include "state/state_json.hpp"
#include "util/file_io.hpp"
#include "util/os_error.hpp"

namespace fq::state {

util::ErrorText save_state(const std::filesystem::path& data_dir, const SavedState& state) {
  std::error_code error;
  std::filesystem::create_directories(data_dir, error);
  if (error) return util::os_error_text(error);

  const std::filesystem::path target = data_dir / kStateFileName;
  const std::filesystem::path temp = data_dir / (std::string(kStateFileName) + ".tmp");
  if (auto failure = util::write_file_synced(temp, state_file_text(state))) return failure;
  if (std::rename(temp.c_str(), target.c_str()) != 0) return util::os_error_text(errno);
  return std::nullopt;
}

}  // namespace fq::state
