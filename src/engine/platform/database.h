// A thin owner of an SQLite connection and its statements that turns result codes into exceptions.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace lw {

// The file's content is at fault, and not the disk or the permissions.
struct DamagedDatabase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Database {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  // The file must exist. Closing rolls an open transaction back.
  explicit Database(const std::filesystem::path& file);
  [[nodiscard]] static Database InMemory() { return Database(":memory:"); }

  void Execute(const char* sql);
  [[nodiscard]] Statement Prepare(const char* sql);
  // True with a row to read. After the last one the statement is ready to run again.
  bool Step(const Statement& statement);
  // The database as the bytes of a file.
  [[nodiscard]] std::string Serialize();

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace lw
