#include "cache/sqlite.hpp"

namespace fq::cache {

namespace {

[[noreturn]] void fail(sqlite3* db, int code) {
  throw SqliteError(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

sqlite3* checked(sqlite3* db) {
  // sqlite3 reacts to a null connection with undefined behaviour unless built with API armour.
  if (!db) throw SqliteError(sqlite3_errstr(SQLITE_MISUSE));
  return db;
}

}  // namespace

SqliteConnection SqliteConnection::open(const std::string& name, int flags) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  // The library hands out a connection even when opening fails; it carries the message.
  SqliteConnection connection;
  connection.db_.reset(raw);
  if (code != SQLITE_OK) fail(raw, code);
  return connection;
}

void SqliteConnection::execute_batch(const std::string& sql) {
  sqlite3* db = checked(db_.get());
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) fail(db, code);
}

SqliteStatement::SqliteStatement(const SqliteConnection& connection, std::string_view sql)
    : db_(checked(connection.handle())) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
  statement_.reset(raw);
  if (code != SQLITE_OK) fail(db_, code);
}

void SqliteStatement::bind_text(int position, std::string_view text) {
  const int code = sqlite3_bind_text64(statement_.get(), position, text.data(), text.size(),
                                       SQLITE_STATIC, SQLITE_UTF8);
  if (code != SQLITE_OK) fail(db_, code);
}

bool SqliteStatement::step() {
  const int code = sqlite3_step(statement_.get());
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  fail(db_, code);
}

bool SqliteStatement::column_is_null(int column) const {
  return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::column_int64(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

std::string_view SqliteStatement::column_text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  const int size = sqlite3_column_bytes(statement_.get(), column);
  return text ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
}

}  // namespace fq::cache
