#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fq::ai_fix {

// The short progress text of one line of the assistant's "stream-json" output: the result, or
// the tools it uses and the first line of what it says. None for anything else.
std::optional<std::string> progress_text_from_stream_json(std::string_view line);

// The line is the assistant's final result, whose text becomes the run's summary.
bool is_result_line(std::string_view line);

}  // namespace fq::ai_fix
