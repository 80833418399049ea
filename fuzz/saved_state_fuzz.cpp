// Feeds arbitrary bytes to the reader of "state.json", the way loading does, and checks that a
// record read from anything writes a file that reads back as the same record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/state_json.hpp"
#include "state/state_reading.hpp"
#include "util/utf8.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!fq::util::is_valid_utf8(text)) return 0;
  const auto reading = fq::state::read_state_text(text);
  if (!reading) return 0;
  const auto again = fq::state::read_state_text(fq::state::state_file_text(reading->state));
  if (!again || again->state != reading->state) __builtin_trap();
  return 0;
}
