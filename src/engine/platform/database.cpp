#include "engine/platform/database.h"

#include <sqlite3.h>

namespace lw {
namespace {

// Long enough to outlast a tool that is peeking at the file.
constexpr int kBusyTimeoutMs = 250;

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  connection_.reset(connection);
  Check(result);
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

void Database::Execute(const char* sql) {
  Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

Database::Statement Database::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

bool Database::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  if (result == SQLITE_ROW) return true;
  if (result != SQLITE_DONE) Check(result);
  sqlite3_reset(statement.get());
  return false;
}

std::string Database::Serialize() {
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
      sqlite3_serialize(connection_.get(), "main", &size, 0), sqlite3_free);
  if (!bytes) throw std::bad_alloc();
  return {bytes.get(), bytes.get() + size};
}

void Database::Check(int result) const {
  if (result == SQLITE_OK) return;
  const std::string message = sqlite3_errmsg(connection_.get());
  // Our statements are fixed, so a plain error means that the file lacks the table which they name.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedDatabase(message);
  }
  throw std::runtime_error(message);
}

}  // namespace lw
