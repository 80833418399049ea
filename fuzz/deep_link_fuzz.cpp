// Feeds arbitrary bytes to the readers of the program's links, as the desktop or a second start
// hands them over, and checks what the readers promise about their answers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/deep_link_reading.hpp"
#include "util/link_url.hpp"
#include "util/utf8.hpp"

namespace {

// The reader removes tabs and line breaks before it splits a link, so no part can hold one.
void check_part(std::string_view part) {
  if (part.find_first_of("\t\n\r") != std::string_view::npos) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto url = fq::util::read_link_url(text)) {
    check_part(url->scheme);
    check_part(url->path);
    if (url->host) check_part(*url->host);
    if (url->fragment) check_part(*url->fragment);
    if (url->query) {
      check_part(*url->query);
      fq::util::form_pairs(*url->query);
    }
  }
  if (const auto folder = fq::app::open_link_folder(text)) {
    if (!folder->starts_with('/') || folder->size() > 4096 ||
        fq::util::has_control_character(*folder)) {
      __builtin_trap();
    }
  }
  fq::app::screen_link(text);
  return 0;
}
