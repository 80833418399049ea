#include "ai_fix/stream_writes.hpp"

#include <nlohmann/json.hpp>

namespace fq::ai_fix {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The path from the top folder, both resolved; none when it lies outside.
std::optional<fs::path> path_in_top(const fs::path& real, const fs::path& real_top) {
  fs::path relative = real.lexically_relative(real_top);
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  return relative;
}

// Where a name starts: a relative one in the app folder, resolved, so that a link by which the
// folder itself was given is not taken for one the name passes through.
fs::path start_of(const fs::path& named, const fs::path& app_folder) {
  if (named.is_absolute()) return named.root_path();
  std::error_code error;
  const fs::path real = fs::weakly_canonical(app_folder, error);
  return error ? app_folder : real;
}

// The name resolved a part at a time up to the first link in the repository on its way, wherever
// that link leads: the link's path from the top folder with the rest of the name. None when no
// such link is on the way.
std::optional<std::string> behind_link_in_repository(const fs::path& named,
                                                     const fs::path& app_folder,
                                                     const fs::path& real_top) {
  const fs::path normal = named.lexically_normal();
  const fs::path parts = normal.is_absolute() ? normal.relative_path() : normal;
  fs::path resolved = start_of(named, app_folder);
  for (auto part = parts.begin(); part != parts.end(); ++part) {
    if (part->empty() || *part == ".") continue;
    if (*part == "..") {
      resolved = resolved.parent_path();
      continue;
    }
    const fs::path next = resolved / *part;
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(next, error))) {
      resolved = next;
      continue;
    }
    if (const auto link_from_top = path_in_top(next, real_top)) {
      fs::path behind = *link_from_top;
      for (auto rest = std::next(part); rest != parts.end(); ++rest) behind /= *rest;
      return behind.generic_string();
    }
    resolved = fs::weakly_canonical(next, error);
    if (error) return std::nullopt;
  }
  return std::nullopt;
}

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

WrittenPaths StreamWrites::paths_in(const fs::path& app_folder, const fs::path& top) const {
  WrittenPaths paths;
  for (const std::string& named : named_) {
    auto path = repository_path(named, app_folder, top);
    if (!path) continue;
    (path->behind_link ? paths.behind_links : paths.inside).insert(std::move(path->path));
  }
  return paths;
}

std::optional<RepositoryPath> repository_path(const std::string& named, const fs::path& app_folder,
                                              const fs::path& top) {
  std::error_code error;
  const fs::path real_top = fs::weakly_canonical(top, error);
  if (error) return std::nullopt;
  if (auto behind = behind_link_in_repository(named, app_folder, real_top)) {
    return RepositoryPath{*behind, true};
  }
  const fs::path written = fs::path(named).is_absolute() ? fs::path(named) : app_folder / named;
  const fs::path real = fs::weakly_canonical(written, error);
  if (error) return std::nullopt;
  if (auto inside = path_in_top(real, real_top)) return RepositoryPath{inside->generic_string()};
  return std::nullopt;
}

}  // namespace fq::ai_fix
