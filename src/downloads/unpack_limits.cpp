#include "downloads/unpack_limits.hpp"

namespace fq::downloads {

util::ErrorText UnpackTally::add_entry() {
  if (++entries_ <= limits_.entries) return std::nullopt;
  exceeded_ = true;
  return "the archive holds more than " + std::to_string(limits_.entries) + " entries";
}

util::ErrorText UnpackTally::add_bytes(std::uint64_t bytes) {
  if (bytes <= limits_.bytes - bytes_) {
    bytes_ += bytes;
    return std::nullopt;
  }
  exceeded_ = true;
  return "the archive unpacks to more than " + std::to_string(limits_.bytes) + " bytes";
}

}  // namespace fq::downloads
