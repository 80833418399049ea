// Feeds arbitrary bytes to the reader of the tool's output lines, as the sidecar reader does,
// and turns what it reads into what the program makes of it: the error record a page receives,
// the request a progress notification belongs to.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "tool/tool_error.hpp"
#include "tool/tool_line.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fq::tool::ToolLine;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ToolLine line = fq::tool::read_tool_line(text);
  const auto& message = line.message;
  if (line.kind == ToolLine::Kind::reply) {
    if (const auto error = message.find("error"); error != message.end()) {
      const auto failure = fq::tool::tool_error(*error);
      (void)failure.data().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  } else if (line.kind == ToolLine::Kind::progress) {
    const auto params = message.find("params");
    if (params != message.end() && params->is_object()) {
      if (const auto owner = params->find("requestId"); owner != params->end()) {
        (void)fq::tool::request_id(*owner);
      }
    }
  }
  return 0;
}
