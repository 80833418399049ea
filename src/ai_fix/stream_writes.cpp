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

// The content elements of an "assistant" or "user" message.
const json* content_of(const json& message) {
  const auto outer = message.find("message");
  if (outer == message.end() || !outer->is_object()) return nullptr;
  const auto content = outer->find("content");
  return content != outer->end() && content->is_array() ? &*content : nullptr;
}

}  // namespace

WriteNews StreamWrites::take(std::string_view line) {
  WriteNews news;
  const json message = json::parse(line, nullptr, false);
  const std::string* type = text_at(message, "type");
  if (!type) return news;
  told_ = true;
  const json* content = content_of(message);
  if (!content) return news;
  for (const json& element : *content) {
    const std::string* part = text_at(element, "type");
    if (*type == "user" && part && *part == "tool_result") {
      const std::string* id = text_at(element, "tool_use_id");
      const auto pending = id ? pending_.find(*id) : pending_.end();
      if (pending == pending_.end()) continue;
      news.finished.push_back(std::move(pending->second));
      pending_.erase(pending);
      continue;
    }
    const std::string* tool = text_at(element, "name");
    if (*type != "assistant" || !part || *part != "tool_use" || (tool && is_reader(*tool))) {
      continue;
    }
    const auto input = element.find("input");
    if (input == element.end()) continue;
    for (const char* name : {"file_path", "notebook_path"}) {
      const std::string* path = text_at(*input, name);
      if (!path) continue;
      named_.insert(*path);
      news.started.push_back(*path);
      if (const std::string* id = text_at(element, "id")) pending_.insert_or_assign(*id, *path);
    }
  }
  return news;
}

std::set<std::string> StreamWrites::paths_in(const std::filesystem::path& app_folder,
                                             const std::filesystem::path& top) const {
  std::set<std::string> paths;
  for (const std::string& named : named_) {
    if (auto path = repository_path(named, app_folder, top)) paths.insert(std::move(*path));
  }
  return paths;
}

std::optional<std::string> repository_path(const std::string& named,
                                           const std::filesystem::path& app_folder,
                                           const std::filesystem::path& top) {
  std::error_code error;
  const std::filesystem::path real_top = std::filesystem::weakly_canonical(top, error);
  if (error) return std::nullopt;
  const std::filesystem::path written = std::filesystem::path(named).is_absolute()
                                            ? std::filesystem::path(named)
                                            : app_folder / named;
  const std::filesystem::path real = std::filesystem::weakly_canonical(written, error);
  if (error) return std::nullopt;
  const std::filesystem::path relative = real.lexically_relative(real_top);
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  return relative.generic_string();
}

}  // namespace fq::ai_fix
