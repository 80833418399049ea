#include "ai_fix/fix_diff.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string_view>

#include "ai_fix/contained_path.hpp"
#include "util/unique_fd.hpp"
#include "util/utf8.hpp"

namespace fq::ai_fix {
namespace {

bool is_tracked(const GitChange& change) {
  return change.status != "??" && change.status != "!!";
}

bool is_continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// What of the bytes a diff can show: at most `limit` of them, whole characters only, and
// nothing of bytes that are not text.
std::string shown_text(std::string bytes, std::size_t limit) {
  if (bytes.size() >= limit) {
    bytes.resize(limit);
    for (int back = 0; back < 4 && !bytes.empty(); ++back) {
      if (util::is_valid_utf8(bytes)) break;
      bytes.pop_back();
    }
  }
  return util::is_valid_utf8(bytes) ? bytes : std::string();
}

// At most `limit` bytes of the file: more could never be shown, and a created file may be
// huge. A read that stops inside a character keeps the whole characters before it.
std::string read_file_text(const std::filesystem::path& top, const std::string& relative,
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
  return shown_text(std::move(bytes), limit);
}

// The escape git writes for a byte of a name it quotes; none for a byte it keeps.
std::optional<std::string> git_escape(unsigned char byte) {
  switch (byte) {
    case '\a':
      return "\\a";
    case '\b':
      return "\\b";
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\v':
      return "\\v";
    case '\f':
      return "\\f";
    case '\r':
      return "\\r";
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    default:
      break;
  }
  if (byte >= 0x20 && byte != 0x7F) return std::nullopt;
  const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                        static_cast<char>('0' + ((byte >> 3) & 7)),
                        static_cast<char>('0' + (byte & 7)), '\0'};
  return octal;
}

// A file's name in a header line as git writes it with core.quotePath off: the prefixed name,
// in double quotes with C escapes when it holds a control character, a quote or a backslash, and
// a tab after a name with a space. A line feed in a name thus never splits its header.
std::string header_name(std::string_view prefix, std::string_view path) {
  std::string escaped;
  bool quoted = false;
  for (const char c : std::string(prefix) + std::string(path)) {
    if (auto escape = git_escape(static_cast<unsigned char>(c))) {
      escaped += *escape;
      quoted = true;
    } else {
      escaped += c;
    }
  }
  std::string name = quoted ? "\"" + escaped + "\"" : escaped;
  if (path.find(' ') != std::string_view::npos) name += '\t';
  return name;
}

// Each line of the text with the mark before it, a line feed between them; a final line feed
// makes no extra line.
void append_lines(std::string& diff, char mark, const std::string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (start > 0) diff += '\n';
    diff += mark;
    diff += line;
    start = end + 1;
  }
}

// Each line of the file as an added line.
void append_created_file(std::string& diff, const std::string& path, const std::string& text) {
  diff += "--- /dev/null\n+++ " + header_name("b/", path) + "\n";
  append_lines(diff, '+', text);
  diff += '\n';
}

// A file git does not track, as a whole: each line it held before removed, each it holds added.
void append_replaced_file(std::string& diff, const std::string& path, const std::string& before,
                          const std::string& after) {
  diff += "--- " + header_name("a/", path) + "\n+++ " + header_name("b/", path) + "\n";
  if (!before.empty()) {
    append_lines(diff, '-', before);
    diff += '\n';
  }
  append_lines(diff, '+', after);
  diff += '\n';
}

// An ignored file shows only when the copy from before the run tells what it held.
void append_ignored_file(std::string& diff, const std::filesystem::path& top,
                         const std::string& path, const FolderCopy& copy, std::size_t limit) {
  if (!copy.knows(path)) return;
  const std::string now = read_file_text(top, path, limit);
  if (const CopiedFile* before = copy.before(path)) {
    append_replaced_file(diff, path, shown_text(before->bytes, limit), now);
  } else {
    append_created_file(diff, path, now);
  }
}

}  // namespace

std::string build_fix_diff(const std::filesystem::path& top, const std::vector<GitChange>& changes,
                           const FolderCopy& copy, std::size_t limit) {
  // Names as the headers of the files git does not track show them, other letters unescaped.
  std::vector<std::string> args{"-c", "core.quotePath=false", "diff", "--no-color", "HEAD", "--"};
  for (const GitChange& change : changes) {
    if (is_tracked(change) && stays_inside_top(change.path)) args.push_back(change.path);
  }
  std::string diff;
  if (args.size() > 6) {
    const auto tracked = run_git(top, args);
    if (tracked.ok()) diff = tracked.value();
  }
  for (const GitChange& change : changes) {
    // Past the limit nothing more can be shown.
    if (diff.size() > limit) break;
    if (is_tracked(change) || !stays_inside_top(change.path)) continue;
    if (change.status == "??") {
      append_created_file(diff, change.path, read_file_text(top, change.path, limit));
    } else {
      append_ignored_file(diff, top, change.path, copy, limit);
    }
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
