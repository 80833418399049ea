#include "update/update_error_text.hpp"

#include "config/app_config.hpp"

namespace fq::update {
namespace {

// ASCII lower case finds the same words as Unicode lower case would: no other character lowers
// to a letter of "signature", "not found", "platform" or a digit ("İ" lowers to "i" and a
// combining dot, which breaks the word).
std::string lower_ascii(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

}  // namespace

std::string update_error_text(std::string_view error) {
  const std::string lowered = lower_ascii(error);
  const auto holds = [&](std::string_view word) { return lowered.find(word) != std::string::npos; };
  if (holds("signature"))
    return "the update's signature does not match this app's key: not installed";
  if (holds("404") || holds("not found")) {
    return "no update information on " + std::string(config::kUpdateHost) + " yet";
  }
  if (holds("platform")) return "no update for this system in the latest release yet";
  return "update check failed: " + std::string(error);
}

}  // namespace fq::update
