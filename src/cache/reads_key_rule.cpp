#include "cache/reads_key_rule.hpp"

#include <string>

namespace fq::cache {
namespace {

bool stored_under_older_rule(SqliteConnection& connection) {
  try {
    SqliteStatement statement(connection, "PRAGMA user_version");
    return !statement.step() || statement.column_int64(0) < kKeyRuleVersion;
  } catch (const SqliteError&) {
    return true;
  }
}

}  // namespace

util::ErrorText drop_reads_of_older_key_rule(ReadsCache& cache) {
  try {
    const auto connection = cache.lock();
    if (!stored_under_older_rule(*connection)) return std::nullopt;
    // The deleted rows are overwritten in the database file and in its write-ahead log, so no
    // old copy of a key stays on the disk.
    connection->execute_batch("PRAGMA secure_delete = ON");
    try {
      connection->execute_batch(
          "DELETE FROM reads; PRAGMA user_version = " + std::to_string(kKeyRuleVersion) +
          "; PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SqliteError&) {
      connection->execute_batch("PRAGMA secure_delete = OFF");
      throw;
    }
    connection->execute_batch("PRAGMA secure_delete = OFF");
    return std::nullopt;
  } catch (const SqliteError& error) {
    return error.what();
  }
}

}  // namespace fq::cache
