#include "cache/reads_key_scrub.hpp"

#include <utility>
#include <vector>

#include "util/json_depth.hpp"

namespace fq::cache {
namespace {

// Runs `change` with the content it replaces or deletes overwritten, in the database file and
// in its write-ahead log, so no old copy of a key stays on the disk; then notes the current rule.
template <class Change>
void change_without_old_copies(SqliteConnection& connection, const Change& change) {
  connection.execute_batch("PRAGMA secure_delete = ON");
  try {
    change();
    connection.execute_batch("PRAGMA user_version = " + std::to_string(kKeyRuleVersion) +
                             "; PRAGMA wal_checkpoint(TRUNCATE)");
  } catch (const SqliteError&) {
    connection.execute_batch("PRAGMA secure_delete = OFF");
    throw;
  }
  connection.execute_batch("PRAGMA secure_delete = OFF");
}

}  // namespace

bool reads_wait_for_key_scrub(ReadsCache& cache) {
  try {
    const auto connection = cache.lock();
    SqliteStatement statement(*connection, "PRAGMA user_version");
    return !statement.step() || statement.column_int64(0) < kKeyRuleVersion;
  } catch (const SqliteError&) {
    return true;
  }
}

util::ErrorText scrub_keys_from_reads(ReadsCache& cache, const util::SecretTexts& secrets) {
  try {
    const auto connection = cache.lock();
    std::vector<std::pair<std::string, std::string>> changed;  // key, scrubbed value
    {
      SqliteStatement rows(*connection, "SELECT key, value FROM reads");
      while (rows.step()) {
        nlohmann::json value = util::parse_json_or_discarded(rows.column_text(1));
        if (value.is_discarded()) continue;
        const nlohmann::json stored = value;
        secrets.scrub(value);
        if (value != stored) {
          changed.emplace_back(
              std::string(rows.column_text(0)),
              value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        }
      }
    }
    change_without_old_copies(*connection, [&] {
      for (const auto& [key, value] : changed) {
        SqliteStatement update(*connection, "UPDATE reads SET value = ?2 WHERE key = ?1");
        update.bind_text(1, key);
        update.bind_text(2, value);
        while (update.step()) {
        }
      }
    });
    return std::nullopt;
  } catch (const SqliteError& error) {
    return error.what();
  }
}

util::ErrorText drop_reads_for_key_rule(ReadsCache& cache) {
  try {
    const auto connection = cache.lock();
    change_without_old_copies(*connection, [&] { connection->execute_batch("DELETE FROM reads"); });
    return std::nullopt;
  } catch (const SqliteError& error) {
    return error.what();
  }
}

}  // namespace fq::cache
