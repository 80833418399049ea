#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "cache/sqlite.hpp"
#include "util/file_io.hpp"
#include "util/locked.hpp"

namespace fq::cache {

inline constexpr std::string_view kReadsCacheFile = "cache.sqlite";
// A read whose JSON text is longer is not kept: it bounds the cost of one row.
inline constexpr std::size_t kMaxCachedValueBytes = 4 * 1024 * 1024;

// The process's one read-cache connection. Every operation below holds the lock for one
// statement only, so the lock is never held while another is taken.
using ReadsCache = util::Locked<SqliteConnection>;

// "cache.sqlite" in the data folder, opened and prepared (WAL, the table `reads` and its index;
// an existing file keeps its rows). When the folder is not usable or the file cannot be opened or
// prepared, an in-memory database instead, without saying why. Throws SqliteError, with the
// database's message, only when the in-memory database fails too.
SqliteConnection connect_reads_cache(const std::filesystem::path& data_dir, bool data_dir_ready);

// Project part, U+001F, method, U+001F, canonical parameters (compact JSON with members in byte
// order when they have no canonical text).
std::string reads_cache_key(std::string_view project, std::string_view method,
                            const nlohmann::json& params);

// Stores one read under its key; a second put with the same key replaces value and time. A value
// whose JSON text exceeds kMaxCachedValueBytes is skipped without error.
[[nodiscard]] util::ErrorText cache_put_read(ReadsCache& cache, std::string_view project,
                                             std::string_view method, const nlohmann::json& params,
                                             const nlohmann::json& value, std::string_view at);

struct CachedRead {
  nlohmann::json value;
  std::string at;
};

// What a cache operation found, or the database's error text.
template <class T>
struct CacheAnswer {
  T found{};
  util::ErrorText error;
};

// Nothing when no read is stored under the key or the stored text is no longer JSON.
CacheAnswer<std::optional<CachedRead>> cache_get_read(ReadsCache& cache, std::string_view project,
                                                      std::string_view method,
                                                      const nlohmann::json& params);

// Deletes reads older than `keep_days` days by the clock (none when 0). Failures are dropped:
// pruning is housekeeping that the next start repeats.
void prune_reads(ReadsCache& cache, std::uint64_t keep_days);

[[nodiscard]] util::ErrorText clear_reads(ReadsCache& cache);

// Deletes the reads of one app folder id or "acct:" account id.
[[nodiscard]] util::ErrorText purge_project_reads(ReadsCache& cache, std::string_view project);

struct ReadsSummary {
  std::int64_t rows = 0;
  std::int64_t bytes = 0;  // characters of all values, as SQLite's LENGTH counts them
  std::optional<std::string> oldest;
};

CacheAnswer<ReadsSummary> summarize_reads(ReadsCache& cache);

// The sizes of "cache.sqlite" and its "-wal" and "-shm" companions in the data folder; a file
// that is missing or unreadable adds nothing.
std::uint64_t cache_file_bytes(const std::filesystem::path& data_dir);

// {"value", "at"} in this order.
nlohmann::ordered_json write_timestamped_value(const nlohmann::json& value, std::string_view at);

// {"rows", "bytes", "oldest", "file_bytes"} in this order.
nlohmann::ordered_json write_cache_info(const ReadsSummary& summary, std::uint64_t file_bytes);

}  // namespace fq::cache
