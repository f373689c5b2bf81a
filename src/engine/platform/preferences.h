// The key-value store that holds the player's progress. Values live in memory; a flush writes what has
// changed as one durable transaction.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace lw {

class SaveFile;

class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  // A store in memory only.
  Preferences();
  // Loads the file, which need not exist yet. Throws when it exists and cannot be opened.
  explicit Preferences(const std::filesystem::path& file);
  // Does not flush.
  ~Preferences();

  // A key that is absent, or holds another type, gives the fallback. The latter is logged, once.
  [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  [[nodiscard]] bool Has(std::string_view key) const;
  [[nodiscard]] const Values& All() const { return values_; }

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Delete(std::string_view key);
  void DeleteAll();

  // False when the file could not be written: that is reported, and the next flush tries again.
  bool Flush();
  // The latest flush failed.
  [[nodiscard]] bool Failing() const { return failing_; }
  // How many flushes have been carried out, with or without changes.
  [[nodiscard]] int FlushCount() const { return flushCount_; }

 private:
  friend class FlushHold;

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  std::unique_ptr<SaveFile> file_;
  Values values_;
  Keys changed_;
  mutable Keys mistyped_;
  int holds_ = 0;
  int flushCount_ = 0;
  bool flushWanted_ = false;
  bool failing_ = false;
};

[[nodiscard]] Preferences& Prefs();

// Merges the flushes asked for during its life into one at its end, so that the file never holds half of a
// change that spans several keys. Holds nest.
class FlushHold {
 public:
  explicit FlushHold(Preferences& store = Prefs());
  FlushHold(const FlushHold&) = delete;
  FlushHold& operator=(const FlushHold&) = delete;
  ~FlushHold();

 private:
  Preferences& store_;
};

}  // namespace lw
