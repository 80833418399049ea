/*
 * Keeps the running counts for an unpacking and answers an error text as soon as one passes its
 * limit.
 */
#include "downloads/unpack_limits.hpp"

namespace fq::downloads {

util::ErrorText UnpackTally::add_entry() {
  if (++entries_ <= limits_.entries) return std::nullopt;
  exceeded_ = true;
  return "the archive holds more than " + std::to_string(limits_.entries) + " entries";
}

util::ErrorText UnpackTally::add_folders(std::string_view path) {
  std::uint64_t parent = 0;
  for (std::size_t end; (end = path.find_first_of("/\\")) != std::string_view::npos;
       path.remove_prefix(end + 1)) {
    const std::string_view name = path.substr(0, end);
    if (name.empty() || name == ".") continue;
    // "a/b/c" makes "a" number 1 under 0 and "b" number 2 under 1; "a/d/e" then reuses 1 and adds
    // only "d" as 3.
    const auto [folder, made] =
        folders_.try_emplace({parent, std::string(name)}, folders_.size() + 1);
    parent = folder->second;
    if (!made) continue;
    if (auto error = add_entry()) return error;
  }
  return std::nullopt;
}

util::ErrorText UnpackTally::add_bytes(std::uint64_t bytes) {
  // bytes_ never passes the limit, so the subtraction cannot wrap, while adding a huge `bytes`
  // first could.
  if (bytes <= limits_.bytes - bytes_) {
    bytes_ += bytes;
    return std::nullopt;
  }
  exceeded_ = true;
  return "the archive unpacks to more than " + std::to_string(limits_.bytes) + " bytes";
}

}  // namespace fq::downloads
