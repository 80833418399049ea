/*
 * Saves the record in two steps: a folder that cannot be made ends the save before the file is
 * touched, and either failure is returned as text.
 */
#include "state/save_state.hpp"

#include "state/state_json.hpp"
#include "util/file_io.hpp"
#include "util/os_error.hpp"

namespace fq::state {

util::ErrorText save_state(const std::filesystem::path& data_dir, const SavedState& state) {
  auto failure = util::create_private_dirs(data_dir);
  if (!failure)
    failure = util::replace_file(data_dir / kStateFileName, state_file_text(state), 0600);
  if (failure) return util::os_error_text(failure->error_number);
  return std::nullopt;
}

}  // namespace fq::state
