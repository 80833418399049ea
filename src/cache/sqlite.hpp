#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fq::cache {

// A failure of the SQLite library, with the library's own message.
class SqliteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One open database connection, closed when the object goes. Default-constructed or moved-from
// it holds none, and every statement on it fails.
class SqliteConnection {
 public:
  SqliteConnection() = default;

  // Opens `name` (a file, or ":memory:") with sqlite3_open_v2 flags. Throws SqliteError.
  static SqliteConnection open(const std::string& name, int flags);

  // Runs statements separated by ";" in order, stopping at the first failure. Throws SqliteError.
  void execute_batch(const std::string& sql);

  sqlite3* handle() const { return db_.get(); }

 private:
  struct Close {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  std::unique_ptr<sqlite3, Close> db_;
};

// One statement, prepared for a single use and finalized when the object goes. Parameters are
// bound by position, "?1" being 1.
class SqliteStatement {
 public:
  // Throws SqliteError.
  SqliteStatement(const SqliteConnection& connection, std::string_view sql);

  // The text is not copied: it must outlive the last step.
  void bind_text(int position, std::string_view text);

  // True when a row is ready to be read, false when the statement is done. Throws SqliteError.
  bool step();

  bool column_is_null(int column) const;
  std::int64_t column_int64(int column) const;
  // Valid until the next step.
  std::string_view column_text(int column) const;

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  sqlite3* db_;
  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

}  // namespace fq::cache
