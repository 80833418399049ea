/*
 * Reduces one line of JSON output to a short text for display. progress_text_from_stream_json
 * parses the line and chooses by its "type": a result gives its own text, an assistant message
 * gives the pieces of its content joined together, and anything else gives none. Fields are looked
 * up through member, so an unexpected shape leads to a fallback or to none instead of an
 * exception.
 */
#include "ai_fix/stream_progress.hpp"

#include <nlohmann/json.hpp>

#include "ai_fix/clip_text.hpp"

namespace fq::ai_fix {
namespace {

using nlohmann::json;

// The pointer leads into the object, so it is valid only while that value lives unchanged.
const json* member(const json& object, const char* name) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

std::string text_member_or(const json& object, const char* name, std::string fallback) {
  const json* value = member(object, name);
  return value && value->is_string() ? value->get<std::string>() : fallback;
}

std::string tool_use_piece(const json& element) {
  std::string target;
  if (const json* input = member(element, "input")) {
    // The first name with a string value wins: a tool "Grep" with pattern "foo" and path "src"
    // shows as "Grep foo".
    for (const char* name : {"file_path", "pattern", "path"}) {
      const json* value = member(*input, name);
      if (value && value->is_string()) {
        target = value->get<std::string>();
        break;
      }
    }
  }
  return clip_text(text_member_or(element, "name", "tool") + " " + target, 200);
}

std::string text_piece(const json& element) {
  const std::string text = text_member_or(element, "text", "");
  // Without a line feed, find gives npos and substr keeps the whole text.
  return clip_text(text.substr(0, text.find('\n')), 200);
}

std::optional<std::string> assistant_text(const json& message) {
  const json* outer = member(message, "message");
  const json* content = outer ? member(*outer, "content") : nullptr;
  if (!content || !content->is_array()) return std::nullopt;
  std::string joined;
  for (const json& element : *content) {
    const std::string type = text_member_or(element, "type", "");
    std::string piece;
    if (type == "tool_use") piece = tool_use_piece(element);
    if (type == "text") piece = text_piece(element);
    if (piece.empty()) continue;
    if (!joined.empty()) joined += " \u00B7 ";
    joined += piece;
  }
  if (joined.empty()) return std::nullopt;
  return joined;
}

}  // namespace

std::optional<std::string> progress_text_from_stream_json(std::string_view line) {
  const json message = json::parse(line, nullptr, false);
  if (message.is_discarded()) return std::nullopt;
  const json* type = member(message, "type");
  if (!type || !type->is_string()) return std::nullopt;
  if (*type == "result") return clip_text(text_member_or(message, "result", "done"), 400);
  if (*type == "assistant") return assistant_text(message);
  return std::nullopt;
}

// Searches the raw text without parsing it, so only the compact spelling with no space around the
// colon matches.
bool is_result_line(std::string_view line) {
  return line.find(R"("type":"result")") != std::string_view::npos;
}

}  // namespace fq::ai_fix
