/*
 * Keeps answers to earlier reads in one SQLite table, keyed by project, method and parameters.
 * Connecting prepares the file, or a database in memory when that fails; afterwards each operation
 * takes the connection's lock, runs one statement and turns a SqliteError into error text. Values
 * are stored as compact JSON and parsed again when fetched. The last functions measure the files
 * on disk and shape the JSON answers.
 */
#include "cache/read_cache.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <initializer_list>
#include <system_error>

#include "confirm/canonical_json.hpp"
#include "util/json_depth.hpp"
#include "util/time_text.hpp"
#include "util/unique_fd.hpp"

namespace fq::cache {

namespace {

// NOMUTEX turns off SQLite's own locking of the connection, so every use must go through the lock
// of ReadsCache.
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI |
                           SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
// Lets a second process on the same file wait for its turn instead of failing at once.
constexpr int kBusyTimeoutMs = 5000;
constexpr std::uint64_t kSecondsPerDay = 86400;

constexpr char kSchema[] =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS reads ("
    "key TEXT PRIMARY KEY,"
    "project TEXT NOT NULL,"
    "method TEXT NOT NULL,"
    "value TEXT NOT NULL,"
    "at TEXT NOT NULL"
    ");"
    "CREATE INDEX IF NOT EXISTS reads_project ON reads(project);";

// A conflict leaves project and method alone, because the key already contains both.
constexpr std::string_view kUpsert =
    "INSERT INTO reads(key, project, method, value, at) VALUES (?1, ?2, ?3, ?4, ?5)\n"
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value, at = excluded.at";

// Stored values and fallback keys must never throw on text that is not valid UTF-8.
std::string compact_json(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// SQLite creates the database with the umask's mode and gives the -wal and -shm files the
// database's mode, so the database is made 0600 before SQLite opens it; files left by an older
// version are made 0600 too. Links are not followed: only our own files change mode.
void make_files_private(const std::filesystem::path& database) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path file = database.string() + suffix;
    // Only the database itself, the empty suffix, is created here; -wal and -shm are touched only
    // if they exist.
    const int create = *suffix == '\0' ? O_CREAT : 0;
    const util::UniqueFd fd(::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | create, 0600));
    // The mode given to open counts only for a file it creates, so an existing file needs this
    // call.
    if (fd.valid()) ::fchmod(fd.get(), 0600);
  }
}

SqliteConnection open_prepared(const std::string& name) {
  auto connection = SqliteConnection::open(name, kOpenFlags);
  // Set before the schema runs, because switching to WAL and creating the table can already meet
  // another process's lock.
  sqlite3_busy_timeout(connection.handle(), kBusyTimeoutMs);
  connection.execute_batch(kSchema);
  return connection;
}

// One statement under the lock, its rows ignored. The statement is finalized before the lock
// is released.
util::ErrorText run_statement(ReadsCache& cache, std::string_view sql,
                              std::initializer_list<std::string_view> texts) {
  try {
    const auto connection = cache.lock();
    SqliteStatement statement(*connection, sql);
    // SQLite numbers parameters from 1, so the first text is bound to ?1 and the list must follow
    // the statement's numbering.
    int position = 1;
    for (const std::string_view text : texts) statement.bind_text(position++, text);
    while (statement.step()) {
    }
    return std::nullopt;
  } catch (const SqliteError& error) {
    return error.what();
  }
}

}  // namespace

SqliteConnection connect_reads_cache(const std::filesystem::path& data_dir, bool data_dir_ready) {
  if (data_dir_ready) {
    try {
      // Has to finish before SQLite opens the file: closing a second descriptor on a database in
      // use would drop the process's POSIX locks on it.
      make_files_private(data_dir / kReadsCacheFile);
      return open_prepared((data_dir / kReadsCacheFile).string());
    } catch (const SqliteError&) {
      // Cached reads only save time: the program runs on with a cache that lives until exit.
    }
  }
  return open_prepared(":memory:");
}

std::string reads_cache_key(std::string_view project, std::string_view method,
                            const nlohmann::json& params) {
  const auto canonical = confirm::canonical_json(params);
  std::string key;
  // The separators keep neighbouring parts apart: without them "ab" with "c" and "a" with "bc"
  // would give the same key.
  key.append(project).append(1, '\x1f').append(method).append(1, '\x1f');
  key += canonical ? *canonical : compact_json(params);
  return key;
}

util::ErrorText cache_put_read(ReadsCache& cache, std::string_view project, std::string_view method,
                               const nlohmann::json& params, const nlohmann::json& value,
                               std::string_view at) {
  const std::string text = compact_json(value);
  // Exactly 4194304 bytes still fits. A longer value returns before any statement runs, so a row
  // already stored under the key stays as it was.
  if (text.size() > kMaxCachedValueBytes) return std::nullopt;
  const std::string key = reads_cache_key(project, method, params);
  return run_statement(cache, kUpsert, {key, project, method, text, at});
}

CacheAnswer<std::optional<CachedRead>> cache_get_read(ReadsCache& cache, std::string_view project,
                                                      std::string_view method,
                                                      const nlohmann::json& params) {
  const std::string key = reads_cache_key(project, method, params);
  try {
    const auto connection = cache.lock();
    SqliteStatement statement(*connection, "SELECT value, at FROM reads WHERE key = ?1");
    statement.bind_text(1, key);
    // A miss leaves both the result and the error empty, which is how callers tell it from a
    // database failure.
    if (!statement.step()) return {};
    const std::string_view text = statement.column_text(0);
    auto value = util::parse_json_or_discarded(text);
    if (value.is_discarded()) return {};
    // SQLite's column text is valid only until the statement moves on or is finalized, so the time
    // is copied while the row is current.
    return {CachedRead{std::move(value), std::string(statement.column_text(1))}, std::nullopt};
  } catch (const SqliteError& error) {
    return {std::nullopt, error.what()};
  }
}

void prune_reads(ReadsCache& cache, std::uint64_t keep_days) {
  if (keep_days == 0) return;
  // With now = 1700000000 and 30 days, the cutoff is 1700000000 - 2592000 = 1697408000. The clock
  // holds 19675 whole days, so a keep_days of 20000 gives 0; testing by division first avoids both
  // an overflowing product and a subtraction below zero.
  const std::uint64_t now = util::unix_seconds_now();
  // Reads older than the clock's whole history go back to 1970, never below it.
  const std::uint64_t cutoff =
      keep_days > now / kSecondsPerDay ? 0 : now - keep_days * kSecondsPerDay;
  // The statement compares text, so this form must sort in time order together with the stored
  // "at" values.
  const std::string cutoff_text = util::utc_text_from_seconds(cutoff);
  [[maybe_unused]] const auto ignored =
      run_statement(cache, "DELETE FROM reads WHERE at < ?1", {cutoff_text});
}

util::ErrorText clear_reads(ReadsCache& cache) {
  return run_statement(cache, "DELETE FROM reads", {});
}

util::ErrorText purge_project_reads(ReadsCache& cache, std::string_view project) {
  return run_statement(cache, "DELETE FROM reads WHERE project = ?1", {project});
}

CacheAnswer<ReadsSummary> summarize_reads(ReadsCache& cache) {
  try {
    const auto connection = cache.lock();
    SqliteStatement statement(
        *connection, "SELECT COUNT(*), COALESCE(SUM(LENGTH(value)), 0), MIN(at) FROM reads");
    ReadsSummary summary;
    // The aggregates give one row even for an empty table: COALESCE turns the missing sum into 0,
    // and MIN is null, which leaves oldest unset.
    if (statement.step()) {
      summary.rows = statement.column_int64(0);
      summary.bytes = statement.column_int64(1);
      if (!statement.column_is_null(2)) summary.oldest = std::string(statement.column_text(2));
    }
    return {std::move(summary), std::nullopt};
  } catch (const SqliteError& error) {
    return {{}, error.what()};
  }
}

std::uint64_t cache_file_bytes(const std::filesystem::path& data_dir) {
  std::uint64_t total = 0;
  const std::string file(kReadsCacheFile);
  // Recent writes may still sit in the -wal file, so the database file alone would understate the
  // space used.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code error;
    const auto size = std::filesystem::file_size(data_dir / (file + suffix), error);
    if (!error) total += size;
  }
  return total;
}

nlohmann::ordered_json write_timestamped_value(const nlohmann::json& value, std::string_view at) {
  nlohmann::ordered_json answer;
  answer["value"] = nlohmann::ordered_json(value);
  answer["at"] = at;
  return answer;
}

nlohmann::ordered_json write_cache_info(const ReadsSummary& summary, std::uint64_t file_bytes) {
  nlohmann::ordered_json answer;
  answer["rows"] = summary.rows;
  answer["bytes"] = summary.bytes;
  // An empty cache is reported as a JSON null, so the member is present in every answer.
  answer["oldest"] = summary.oldest ? nlohmann::ordered_json(*summary.oldest) : nullptr;
  answer["file_bytes"] = file_bytes;
  return answer;
}

}  // namespace fq::cache
