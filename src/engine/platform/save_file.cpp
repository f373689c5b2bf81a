/*
 * Loads and stores the preferences as rows of an SQLite table, and keeps a second file to fall
 * back on. Loading checks the file, then refreshes the copy; damage leads to recovery from that
 * copy. Writing changes rows in place, but a missing or damaged file is built whole in memory and
 * swapped in. Damage is handled here, while other errors go up to the caller.
 */
#include "engine/platform/save_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/platform/database.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace lw {
namespace fs = std::filesystem;
namespace {

using Values = Preferences::Values;

constexpr const char* kPutRow = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)";

std::string TextAt(sqlite3_stmt* row, int column) {
  const unsigned char* text = sqlite3_column_text(row, column);
  // The length is asked for after the text, since SQLite may convert the value while fetching it.
  // Using the length also keeps zero bytes inside a text.
  return text ? std::string(text, text + sqlite3_column_bytes(row, column)) : std::string();
}

// The column's stored type decides the variant's type. An integer beyond the range of int is
// clamped, so 3000000000 loads as 2147483647.
Preferences::Value ValueAt(sqlite3_stmt* row, int column) {
  using Int = std::numeric_limits<int>;
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return static_cast<int>(
          std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), Int::min(), Int::max()));
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL:  // how SQLite keeps a NaN
      return std::numeric_limits<float>::quiet_NaN();
    default: return TextAt(row, column);
  }
}

void Bind(sqlite3_stmt* row, int index, int value) { sqlite3_bind_int(row, index, value); }
void Bind(sqlite3_stmt* row, int index, float value) { sqlite3_bind_double(row, index, value); }
void Bind(sqlite3_stmt* row, int index, const std::string& text) {
  // SQLITE_STATIC means that SQLite makes no copy, so the text must stay alive and unchanged until
  // the statement has been stepped.
  sqlite3_bind_text64(row, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void Put(Database& database, const Database::Statement& put, const Values::value_type& entry) {
  Bind(put.get(), 1, entry.first);
  std::visit([&](const auto& value) { Bind(put.get(), 2, value); }, entry.second);
  database.Step(put);
}

Values ReadValues(const fs::path& file) {
  Database database(file);
  const auto check = database.Prepare("PRAGMA integrity_check(1)");
  // The check gives a single row, "ok", for a sound file; otherwise its first row describes a
  // problem.
  if (!database.Step(check) || TextAt(check.get(), 0) != "ok")
    throw DamagedDatabase("integrity check failed");
  Values values;
  const auto rows = database.Prepare("SELECT key, value FROM prefs");
  while (database.Step(rows)) values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
  return values;
}

void WriteChanges(const fs::path& file, const Values& values, const Preferences::Keys& changed) {
  Database database(file);
  database.Execute("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE");
  const auto put = database.Prepare(kPutRow);
  const auto erase = database.Prepare("DELETE FROM prefs WHERE key = ?");
  for (const std::string& key : changed) {
    // A changed key that is no longer among the values was deleted. One deleted and then set again
    // is found here and simply put.
    if (const auto entry = values.find(key); entry != values.end()) {
      Put(database, put, *entry);
    } else {
      Bind(erase.get(), 1, key);
      database.Step(erase);
    }
  }
  database.Execute("COMMIT");
}

std::string FileHolding(const Values& values) {
  Database database = Database::InMemory();
  // The value column has no declared type, so SQLite keeps what was bound: the float 3 stays a
  // float. A conversion to integer would make `GetFloat` give its fallback.
  database.Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
  const auto put = database.Prepare(kPutRow);
  for (const auto& entry : values) Put(database, put, entry);
  return database.Serialize();
}

// A copy that is absent or damaged gives nothing; other errors pass through to the caller of
// `Load`.
std::optional<Values> ReadCopy(const fs::path& copy) {
  if (!fs::exists(copy)) return std::nullopt;
  try {
    return ReadValues(copy);
  } catch (const DamagedDatabase&) {
    MoveAside(copy);
    return std::nullopt;
  }
}

}  // namespace

Values SaveFile::Load() {
  if (!fs::exists(path_)) return {};
  try {
    Values values = ReadValues(path_);
    // The copy is refreshed only after a successful read, so damaged data never replaces it.
    KeepCopy(values);
    return values;
  } catch (const DamagedDatabase& damage) {
    return Recover(damage.what());
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot read {}: {}", path_.string(), error.what()));
  }
}

void SaveFile::Write(const Values& values, const Preferences::Keys& changed) {
  // A new file needs all the values, since `changed` alone would lose those loaded or flushed
  // earlier.
  if (!fs::exists(path_)) return WriteWhole(values);
  try {
    WriteChanges(path_, values, changed);
  } catch (const DamagedDatabase& damage) {
    // The values in memory are newer than the copy, so they are what the new file is made from.
    const fs::path aside = ReplaceDamaged(values);
    ReportProblem("{} is damaged ({}); moved it to {} and saved the running game anew", path_.string(),
                  damage.what(), aside.filename().string());
  }
}

// A failure is only logged, as the save itself has been read and the game can go on.
void SaveFile::KeepCopy(const Values& values) const {
  try {
    ReplaceFile(CopyPath(), FileHolding(values));
  } catch (const std::runtime_error& error) {
    LogWarning("No copy of the save was kept: {}", error.what());
  }
}

Values SaveFile::Recover(std::string_view damage) {
  // The copy is read before the damaged file is replaced. If reading it throws, the save is still
  // in its place.
  const std::optional<Values> copy = ReadCopy(CopyPath());
  Values values = copy.value_or(Values());
  const fs::path aside = ReplaceDamaged(values);
  ReportProblem("{} is damaged ({}); moved it to {} and {}", path_.string(), damage,
                aside.filename().string(),
                copy ? "went on from the copy of the last good start" : "started a new game");
  return values;
}

// Copying, then replacing, leaves no moment without a file, which a crash would turn into a new game.
fs::path SaveFile::ReplaceDamaged(const Values& values) {
  fs::path aside = CopyAside(path_);
  WriteWhole(values);
  return aside;
}

void SaveFile::WriteWhole(const Values& values) {
  // SQLite would play the journal of an earlier file back into the new one.
  if (const fs::path journal = path_.string() + "-journal"; fs::exists(journal)) MoveAside(journal);
  ReplaceFile(path_, FileHolding(values));
}

}  // namespace lw
