#include "ai_fix/fix_diff.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "ai_fix/contained_path.hpp"
#include "util/unique_fd.hpp"
#include "util/utf8.hpp"

namespace fq::ai_fix {
namespace {

bool is_continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// At most `limit` bytes of the file: more could never be shown, and a created file may be
// huge. A read that stops inside a character keeps the whole characters before it.
std::string read_created_file(const std::filesystem::path& top, const std::string& relative,
                              std::size_t limit) {
  const auto entry = contained_entry(top, relative);
  if (!entry || entry->kind != EntryKind::file) return {};
  const util::UniqueFd fd(::open(entry->path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) return {};
  std::string bytes(limit, '\0');
  std::size_t got = 0;
  while (got < limit) {
    const ssize_t read = ::read(fd.get(), bytes.data() + got, limit - got);
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) break;
    got += static_cast<std::size_t>(read);
  }
  bytes.resize(got);
  if (got == limit) {
    for (int back = 0; back < 4 && !bytes.empty(); ++back) {
      if (util::is_valid_utf8(bytes)) break;
      bytes.pop_back();
    }
  }
  return util::is_valid_utf8(bytes) ? bytes : std::string();
}

// Each line of the file as an added line; a final line feed makes no extra line.
void append_created_file(std::string& diff, const std::string& path, const std::string& text) {
  diff += "--- /dev/null\n+++ b/" + path + "\n";
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (start > 0) diff += '\n';
    diff += '+';
    diff += line;
    start = end + 1;
  }
  diff += '\n';
}

}  // namespace

std::string build_fix_diff(const std::filesystem::path& top, const std::vector<GitChange>& changes,
                           std::size_t limit) {
  std::vector<std::string> args{"diff", "--no-color", "HEAD", "--"};
  for (const GitChange& change : changes) {
    if (change.status != "??" && stays_inside_top(change.path)) args.push_back(change.path);
  }
  std::string diff;
  if (args.size() > 4) {
    const auto tracked = run_git(top, args);
    if (tracked.ok()) diff = tracked.value();
  }
  for (const GitChange& change : changes) {
    // Past the limit nothing more can be shown.
    if (diff.size() > limit) break;
    if (change.status != "??" || !stays_inside_top(change.path)) continue;
    append_created_file(diff, change.path, read_created_file(top, change.path, limit));
  }
  return cut_diff(std::move(diff), limit);
}

std::string cut_diff(std::string diff, std::size_t limit) {
  if (diff.size() <= limit || limit == 0) return diff;
  std::size_t cut = limit - 1;
  while (cut > 0 && is_continuation(diff[cut])) --cut;
  diff.resize(cut);
  diff += "\n... (cut)";
  return diff;
}

}  // namespace fq::ai_fix
