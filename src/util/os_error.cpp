/*
 * Turns error numbers and error codes into message text; the overloads build on one another, so
 * the number is formatted in one place.
 */
#include "util/os_error.hpp"

#include <cstring>

namespace fq::util {

std::string os_error_text(int error_number) {
  return std::string(std::strerror(error_number)) + " (os error " + std::to_string(error_number) +
         ")";
}

std::string os_error_text(const std::error_code& error) {
  // Only these two categories carry errno values here; another category numbers its errors its own
  // way, so its own message is used.
  if (error.category() == std::system_category() || error.category() == std::generic_category()) {
    return os_error_text(error.value());
  }
  return error.message();
}

std::string file_error_text(const std::filesystem::path& path, int error_number) {
  return path.string() + ": " + os_error_text(error_number);
}

std::string file_error_text(const std::filesystem::path& path, const std::error_code& error) {
  return path.string() + ": " + os_error_text(error);
}

}  // namespace fq::util
