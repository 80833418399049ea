/*
 * Tests the store of read results kept in SQLite: how a row's key is built, how values are put,
 * found, replaced, pruned and purged, and what is reported about the cache. The fixture opens a
 * file cache in a temporary folder and fixes the clock, so ages are exact to the second. Other
 * tests open caches on folders that cannot serve, or break the table on purpose, to show that a
 * cache falls back to memory or hands the database's message back.
 */
#include "cache/read_cache.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "support/temp_dir.hpp"
#include "util/time_text.hpp"

namespace fq::cache {
namespace {

using nlohmann::json;

constexpr std::uint64_t kNow = 1765650000;  // 2025-12-13T18:20:00Z
constexpr std::uint64_t kDay = 86400;
const std::string kUnit = "\x1f";
// Global, so that the clock function below can read it without capturing anything.
std::uint64_t now_seconds = kNow;

std::string query_text(const SqliteConnection& connection, const std::string& sql) {
  SqliteStatement statement(connection, sql);
  EXPECT_TRUE(statement.step()) << sql;
  // Copied into a string because SQLite's column text does not outlive its statement.
  return std::string(statement.column_text(0));
}

std::string at(std::uint64_t seconds) {
  return util::utc_text_from_seconds(seconds);
}

class ReadCache : public ::testing::Test {
 protected:
  void SetUp() override {
    now_seconds = kNow;
    util::set_unix_clock([] { return now_seconds; });
  }
  // Takes the fixed clock away again, so tests outside this fixture do not inherit it.
  void TearDown() override { util::set_unix_clock(nullptr); }

  void put(std::string_view project, std::string_view method, const json& value,
           std::uint64_t seconds, const json& params = json::object()) {
    // A failed ASSERT leaves only this helper; the test body goes on after it.
    ASSERT_EQ(cache_put_read(cache_, project, method, params, value, at(seconds)), std::nullopt);
  }
  std::optional<CachedRead> get(std::string_view project, std::string_view method,
                                const json& params = json::object()) {
    auto answer = cache_get_read(cache_, project, method, params);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // A miss is no error: it comes back as an empty optional.
    EXPECT_EQ(answer.error, std::nullopt);
    return std::move(answer.found);
  }
  std::int64_t rows() { return summarize_reads(cache_).found.rows; }
  void execute(const std::string& sql) { cache_.lock()->execute_batch(sql); }

  // Declared before the cache, so the folder exists when the cache is opened and the cache is
  // destroyed first.
  testing::TempDir dir_;
  ReadsCache cache_{connect_reads_cache(dir_.path(), true)};
};

TEST_F(ReadCache, OpensTheFileWithItsSchemaAndSettings) {
  const auto connection = cache_.lock();
  sqlite3* db = connection->handle();
  EXPECT_EQ(std::string(sqlite3_db_filename(db, "main")), (dir_ / "cache.sqlite").string());
  EXPECT_EQ(query_text(*connection, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(query_text(*connection, "PRAGMA busy_timeout"), "5000");
  // SQLite does no locking of its own in this mode, so threads sharing the connection depend on
  // the lock taken through the cache.
  EXPECT_EQ(sqlite3_db_mutex(db), nullptr) << "opened in no-mutex mode";
  // Each column reads as name, type, not-null flag and primary key position. The key shows 0 for
  // not-null because SQLite does not imply it for a text primary key.
  EXPECT_EQ(query_text(*connection,
                       "SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || pk,"
                       " ',') FROM pragma_table_info('reads')"),
            "key TEXT 0 1,project TEXT 1 0,method TEXT 1 0,value TEXT 1 0,at TEXT 1 0");
  EXPECT_EQ(
      query_text(*connection, "SELECT group_concat(name) FROM pragma_index_info('reads_project')"),
      "project");
  // Extended result codes tell which constraint failed.
  EXPECT_NE(sqlite3_exec(db, "INSERT INTO reads(key) VALUES ('k')", nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(sqlite3_errcode(db), SQLITE_CONSTRAINT_NOTNULL);
}

TEST_F(ReadCache, KeepsItsRowsAcrossRestarts) {
  {
    // The inner scope destroys this cache before the second opens, so the row below can only come
    // from the file.
    ReadsCache first(connect_reads_cache(dir_.path(), true));
    ASSERT_EQ(cache_put_read(first, "p1", "apps.list", json::object(), {{"n", 1}}, at(kNow)),
              std::nullopt);
  }
  ReadsCache second(connect_reads_cache(dir_.path(), true));
  const auto answer = cache_get_read(second, "p1", "apps.list", json::object());
  ASSERT_TRUE(answer.found);
  EXPECT_EQ(answer.found->value, json({{"n", 1}}));
}

TEST(ReadCacheFallback, UsesMemoryWhenTheFileCannotServe) {
  // As long as a database page but without SQLite's header, so opening the file as a database has
  // to fail.
  const std::string not_a_database(4096, 'x');
  const struct {
    const char* name;
    // What the caller says about the folder. The first case passes false for a folder that does
    // exist, and the cache must still stay out of it.
    bool data_dir_ready;
    std::function<std::filesystem::path(const testing::TempDir&)> prepare;
  } cases[] = {
      {"folder not made", false, [](const auto& dir) { return dir.path(); }},
      {"folder missing", true, [](const auto& dir) { return dir / "missing"; }},
      {"folder is a file", true,
       [](const auto& dir) {
         testing::write_file(dir / "plain", "x");
         return dir / "plain";
       }},
      {"file is not a database", true,
       [&](const auto& dir) {
         testing::write_file(dir / "cache.sqlite", not_a_database);
         return dir.path();
       }},
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    const auto data_dir = c.prepare(dir);
    ReadsCache cache(connect_reads_cache(data_dir, c.data_dir_ready));
    // SQLite gives an empty file name for a database in memory, which is how the fallback is told
    // from a file.
    EXPECT_EQ(std::string(sqlite3_db_filename(cache.lock()->handle(), "main")), "") << c.name;
    ASSERT_EQ(cache_put_read(cache, "p", "m", json::object(), true, at(kNow)), std::nullopt);
    EXPECT_TRUE(cache_get_read(cache, "p", "m", json::object()).found) << c.name;
  }
  // The file that could not serve is left as it was.
  testing::TempDir dir;
  testing::write_file(dir / "cache.sqlite", not_a_database);
  { ReadsCache cache(connect_reads_cache(dir.path(), true)); }
  EXPECT_EQ(testing::read_file(dir / "cache.sqlite"), not_a_database);
  // No write-ahead log may be left beside the refused file either.
  EXPECT_FALSE(std::filesystem::exists(dir / "cache.sqlite-wal"));
}

TEST(ReadCacheKey, JoinsProjectMethodAndParameters) {
  // The emoji case tells two sort orders apart. In UTF-16 its first unit D83D comes before FB01,
  // while in UTF-8 its first byte F0 comes after EF; the expected key has the emoji first, so
  // canonical text sorts by UTF-16 units. The last two cases have no canonical text: a fraction,
  // and 2^53, one above the largest integer a double holds without doubt.
  const struct {
    const char* project;
    const char* method;
    json params;
    std::string key;
  } cases[] = {
      {"acct:0123456789abcdef", "apps.list", json::object(),
       "acct:0123456789abcdef" + kUnit + "apps.list" + kUnit + "{}"},
      {"*",
       "portfolio.status",
       {{"live", true}},
       "*" + kUnit + "portfolio.status" + kUnit + R"({"live":true})"},
      {"p", "m", json::parse(R"({"\ufb01":1,"\ud83d\ude00":2})"),
       "p" + kUnit + "m" + kUnit + "{\"\U0001F600\":2,\"\uFB01\":1}"},
      // No canonical text: compact JSON with members in byte order instead.
      {"p", "m", json::parse(R"({"b":2,"a":1.5})"),
       "p" + kUnit + "m" + kUnit + R"({"a":1.5,"b":2})"},
      {"p", "m", json::parse(R"([9007199254740992])"),
       "p" + kUnit + "m" + kUnit + "[9007199254740992]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reads_cache_key(c.project, c.method, c.params), c.key) << c.key;
  }
}

TEST_F(ReadCache, StoresReplacesAndFindsReads) {
  EXPECT_EQ(get("p1", "apps.list"), std::nullopt);

  const json reordered = json::parse(R"({"b":1,"a":{"y":2,"x":3}})");
  put("p1", "releases.list", {{"v", 1}}, kNow - 10, reordered);
  // The same parameters with members in another order, nested ones too, must lead to the same row.
  const auto found = get("p1", "releases.list", json::parse(R"({"a":{"x":3,"y":2},"b":1})"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->value, json({{"v", 1}}));
  EXPECT_EQ(found->at, at(kNow - 10));

  put("p1", "releases.list", json::array({"new"}), kNow, reordered);
  put("p2", "releases.list", json::array({"other"}), kNow, reordered);
  // Three puts leave two rows: the second replaced the first under the same key, and p2 has a key
  // of its own.
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(get("p1", "releases.list", reordered)->value, json::array({"new"}));
  EXPECT_EQ(get("p1", "releases.list", reordered)->at, at(kNow));
  EXPECT_EQ(get("p1", "releases.list"), std::nullopt) << "other parameters, other read";
}

TEST_F(ReadCache, SkipsValuesOverFourMebibytes) {
  // A JSON string's text is its characters and two quotation marks.
  put("p", "exact", std::string(kMaxCachedValueBytes - 2, 'a'), kNow);
  // One character more makes the text one byte too long. The put still reports no error; the value
  // is just not kept.
  put("p", "over", std::string(kMaxCachedValueBytes - 1, 'a'), kNow);
  ASSERT_TRUE(get("p", "exact"));
  EXPECT_EQ(get("p", "exact")->value.get_ref<const std::string&>().size(),
            kMaxCachedValueBytes - 2);
  EXPECT_EQ(get("p", "over"), std::nullopt);
}

TEST_F(ReadCache, ReadsAStoredTextThatIsNoLongerJsonAsNothing) {
  put("p", "m", {{"ok", true}}, kNow);
  // Cuts the stored JSON short behind the cache's back. The helper also checks that the read
  // reports no error, so a broken row counts as a plain miss.
  execute("UPDATE reads SET value = '{\"ok\": tru'");
  EXPECT_EQ(get("p", "m"), std::nullopt);
}

TEST_F(ReadCache, PrunesByAge) {
  // One second beyond the seven-day limit, while the next row lies exactly on it. Pruning with 7
  // removes this one and keeps the other.
  put("p", "older", 1, kNow - 7 * kDay - 1);
  put("p", "week", 2, kNow - 7 * kDay);
  put("p", "recent", 3, kNow - 60);

  // Zero days means no pruning at all, not that everything is too old.
  prune_reads(cache_, 0);
  EXPECT_EQ(rows(), 3);
  // More days than the clock has seen since 1970: nothing is old enough.
  prune_reads(cache_, std::uint64_t{1} << 62);
  EXPECT_EQ(rows(), 3);
  prune_reads(cache_, 7);
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(get("p", "older"), std::nullopt);
  // The limit is now kNow - 86400: the week-old row goes, and the one 60 seconds old stays.
  prune_reads(cache_, 1);
  EXPECT_EQ(rows(), 1);
  EXPECT_TRUE(get("p", "recent"));
}

TEST_F(ReadCache, PurgesOneProjectAndClearsAll) {
  put("p1", "a", 1, kNow);
  put("p1", "b", 2, kNow);
  // This name begins with "p1", so a purge that matched by prefix would wrongly take it along.
  put("p10", "a", 3, kNow);
  put("acct:0123456789abcdef", "apps.list", 4, kNow);

  EXPECT_EQ(purge_project_reads(cache_, "p1"), std::nullopt);
  EXPECT_EQ(rows(), 2);
  EXPECT_TRUE(get("p10", "a"));
  EXPECT_EQ(purge_project_reads(cache_, "acct:0123456789abcdef"), std::nullopt);
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(clear_reads(cache_), std::nullopt);
  EXPECT_EQ(rows(), 0);
}

TEST_F(ReadCache, SummarizesForCacheInfo) {
  const auto empty = summarize_reads(cache_);
  EXPECT_EQ(empty.error, std::nullopt);
  EXPECT_EQ(write_cache_info(empty.found, 0).dump(),
            R"({"rows":0,"bytes":0,"oldest":null,"file_bytes":0})");

  put("p", "a", "\u00e9", kNow);  // "é" with its quotes: 3 characters, 4 bytes
  // [1,2] is 5 characters of compact JSON. With the 3 of the text above, that makes the 8 expected
  // below; counting UTF-8 bytes would give 9.
  put("p", "b", json::array({1, 2}), kNow - 5);
  const auto summary = summarize_reads(cache_);
  const std::uint64_t file_bytes = cache_file_bytes(dir_.path());
  std::uint64_t expected_bytes = 0;
  // The cache is still open, so the write-ahead log and its shared-memory file exist beside the
  // database and count towards its size.
  for (const char* name : {"cache.sqlite", "cache.sqlite-wal", "cache.sqlite-shm"}) {
    ASSERT_TRUE(std::filesystem::exists(dir_ / name)) << name;
    expected_bytes += std::filesystem::file_size(dir_ / name);
  }
  EXPECT_EQ(file_bytes, expected_bytes);
  EXPECT_EQ(write_cache_info(summary.found, file_bytes).dump(),
            R"({"rows":2,"bytes":8,"oldest":")" + at(kNow - 5) + R"(","file_bytes":)" +
                std::to_string(file_bytes) + "}");
}

TEST(CacheFileBytes, AddsTheFilesThatExist) {
  testing::TempDir dir;
  EXPECT_EQ(cache_file_bytes(dir.path()), 0u);
  testing::write_file(dir / "cache.sqlite", std::string(10, 'x'));
  testing::write_file(dir / "cache.sqlite-shm", std::string(30, 'x'));
  // A rollback journal is not among the counted names: 10 + 30 = 40, without these 100.
  testing::write_file(dir / "cache.sqlite-journal", std::string(100, 'x'));
  EXPECT_EQ(cache_file_bytes(dir.path()), 40u);
}

TEST(TimestampedValue, PutsValueBeforeTime) {
  // Members inside the value are sorted, but the outer pair is not: sorted, "at" would come before
  // "value".
  EXPECT_EQ(
      write_timestamped_value(json::parse(R"({"b":1,"a":[2]})"), "2025-12-13T18:20:00Z").dump(),
      R"({"value":{"a":[2],"b":1},"at":"2025-12-13T18:20:00Z"})");
}

TEST_F(ReadCache, PassesDatabaseErrorsOn) {
  // Without its table every statement fails, and each call must hand on SQLite's own message.
  execute("DROP TABLE reads");
  const std::string missing = "no such table: reads";
  EXPECT_EQ(cache_put_read(cache_, "p", "m", json::object(), 1, at(kNow)), missing);
  EXPECT_EQ(cache_get_read(cache_, "p", "m", json::object()).error, missing);
  EXPECT_EQ(clear_reads(cache_), missing);
  EXPECT_EQ(purge_project_reads(cache_, "p"), missing);
  EXPECT_EQ(summarize_reads(cache_).error, missing);
  // Pruning has no result to check; it only has to come back without throwing.
  prune_reads(cache_, 1);

  // A cache without a connection. The expected text is SQLite's message for misuse, so the put
  // reports an error instead of crashing.
  ReadsCache unopened;
  EXPECT_EQ(cache_put_read(unopened, "p", "m", json::object(), 1, at(kNow)),
            "bad parameter or other API misuse");
}

}  // namespace
}  // namespace fq::cache
