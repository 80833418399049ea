// Writes arbitrary bytes as the app-folder registry the tool shares with the program and reads
// it as the program does, checking what the reader promises about the folders it lists.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "registry/project_registry.hpp"
#include "registry/registered_store_apps.hpp"
#include "registry/store_target.hpp"
#include "scratch_folder.hpp"
#include "util/paths.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fq::fuzz::ScratchFolder scratch;
  const auto path =
      scratch.write("projects.json", std::string_view(reinterpret_cast<const char*>(data), size));
  const auto read = fq::registry::read_project_registry(path);
  const auto& entries = read.entries;
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    const auto same_path = [&](const auto& other) {
      return fq::util::same_folder_path(other.path) == fq::util::same_folder_path(entry->path);
    };
    if (!entry->path.starts_with('/') || !fq::registry::is_local_id(entry->id) ||
        std::any_of(entries.begin(), entry, same_path)) {
      __builtin_trap();
    }
  }
  fq::registry::read_registered_store_apps(path);
  return 0;
}
