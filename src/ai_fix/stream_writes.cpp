#include "ai_fix/stream_writes.hpp"

#include <nlohmann/json.hpp>

namespace fq::ai_fix {
namespace {

using nlohmann::json;

bool is_reader(const std::string& tool) {
  return tool == "Read" || tool == "Grep" || tool == "Glob" || tool == "LS" ||
         tool == "NotebookRead";
}

const std::string* text_at(const json& object, const char* name) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get_ptr<const std::string*>()
                                                     : nullptr;
}

}  // namespace

void StreamWrites::take(std::string_view line) {
  const json message = json::parse(line, nullptr, false);
  if (!text_at(message, "type")) return;
  told_ = true;
  if (*text_at(message, "type") != "assistant") return;
  const auto outer = message.find("message");
  if (outer == message.end() || !outer->is_object()) return;
  const auto content = outer->find("content");
  if (content == outer->end() || !content->is_array()) return;
  for (const json& element : *content) {
    const std::string* type = text_at(element, "type");
    const std::string* tool = text_at(element, "name");
    if (!type || *type != "tool_use" || (tool && is_reader(*tool))) continue;
    const auto input = element.find("input");
    if (input == element.end()) continue;
    for (const char* name : {"file_path", "notebook_path"}) {
      if (const std::string* path = text_at(*input, name)) named_.insert(*path);
    }
  }
}

std::set<std::string> StreamWrites::paths_in(const std::filesystem::path& app_folder,
                                             const std::filesystem::path& top) const {
  std::set<std::string> paths;
  std::error_code error;
  const std::filesystem::path real_top = std::filesystem::weakly_canonical(top, error);
  if (error) return paths;
  for (const std::string& named : named_) {
    const std::filesystem::path written = std::filesystem::path(named).is_absolute()
                                              ? std::filesystem::path(named)
                                              : app_folder / named;
    const std::filesystem::path real = std::filesystem::weakly_canonical(written, error);
    if (error) continue;
    const std::filesystem::path relative = real.lexically_relative(real_top);
    if (relative.empty() || *relative.begin() == "..") continue;
    paths.insert(relative.generic_string());
  }
  return paths;
}

}  // namespace fq::ai_fix
