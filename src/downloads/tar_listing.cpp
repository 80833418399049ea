#include "downloads/tar_listing.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "util/utf8.hpp"

namespace fq::downloads {
namespace {

// "-rw-r--r-- 0/0 1234 2026-10-10 12:00 name": the type letter, owner, size, date, time, name.
struct ListedEntry {
  char type = 0;
  std::string_view size;
  std::string_view name;
};

std::string_view next_field(std::string_view& rest) {
  const std::size_t start = rest.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(start);
  const std::size_t end = std::min(rest.find(' '), rest.size());
  const std::string_view field = rest.substr(0, end);
  rest.remove_prefix(end);
  return field;
}

ListedEntry read_entry(std::string_view line) {
  ListedEntry entry;
  std::string_view rest = line;
  const std::string_view mode = next_field(rest);
  entry.type = mode.empty() ? 0 : mode.front();
  next_field(rest);
  entry.size = next_field(rest);
  next_field(rest);
  next_field(rest);
  const std::size_t name = rest.find_first_not_of(' ');
  entry.name = name == std::string_view::npos ? std::string_view() : rest.substr(name);
  return entry;
}

bool is_kept_type(char type) {
  return type == '-' || type == 'd' || type == 'l' || type == 'h';
}

// The entry's own path: a link's line goes on with its target. Cut at the last mark, a name that
// holds the mark itself still counts whole.
std::string_view own_path(const ListedEntry& entry) {
  const std::string_view mark = entry.type == 'l' ? " -> " : entry.type == 'h' ? " link to " : "";
  if (mark.empty()) return entry.name;
  return entry.name.substr(0, std::min(entry.name.rfind(mark), entry.name.size()));
}

// The entry and the folders its path makes, each folder counted once however many entries name
// it: tar makes the folders of a path the archive does not list.
util::ErrorText count_entry(const ListedEntry& entry, UnpackTally& tally) {
  const std::string_view path = own_path(entry);
  if (entry.type != 'd') {
    if (auto error = tally.add_entry()) return error;
    return tally.add_folders(path);
  }
  return path.ends_with('/') ? tally.add_folders(path) : tally.add_folders(std::string(path) + "/");
}

}  // namespace

util::ErrorText check_tar_listing(std::string_view listing, UnpackLimits limits) {
  UnpackTally tally(limits);
  std::size_t start = 0;
  while (start < listing.size()) {
    std::size_t end = listing.find('\n', start);
    if (end == std::string_view::npos) end = listing.size();
    const std::string_view line = listing.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    const ListedEntry entry = read_entry(line);
    if (!is_kept_type(entry.type)) {
      return "the archive holds an entry that is neither a file nor a folder: " +
             std::string(util::first_scalars(util::to_utf8_lossy(entry.name), 200));
    }
    std::uint64_t size = 0;
    const auto [end_of_size, failed] =
        std::from_chars(entry.size.data(), entry.size.data() + entry.size.size(), size);
    if (failed != std::errc() || end_of_size != entry.size.data() + entry.size.size()) {
      return "the archive's listing could not be read: " +
             std::string(util::first_scalars(util::to_utf8_lossy(line), 200));
    }
    if (auto error = count_entry(entry, tally)) return error;
    if (auto error = tally.add_bytes(size)) return error;
  }
  return std::nullopt;
}

}  // namespace fq::downloads
