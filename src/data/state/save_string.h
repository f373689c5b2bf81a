// The one reader and writer of save strings: records of a fixed number of fields, all joined by "===".
// A damaged record is logged and skipped, the rest loads, and the text is kept in the data folder.
#pragma once

#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/big_number.h"
#include "data/mine_type.h"

namespace lw {

// The file of the data folder that collects damaged texts, one "key<TAB>text" to a line.
inline constexpr std::string_view kDamagedSaveFile = "damaged-save.txt";

class DamagedRecord : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One record. Each call takes the next field, and throws `DamagedRecord` if that is not what was asked for.
// Take one field to a statement: the order in which arguments are evaluated is not defined.
class SaveRecord {
 public:
  explicit SaveRecord(std::span<const std::string_view> fields) : fields_(fields) {}

  [[nodiscard]] int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max());
  [[nodiscard]] bool Bool();
  [[nodiscard]] std::string Text();
  // Two fields, mantissa and unit index. The result is finite, not negative and normalised.
  [[nodiscard]] BigNumber Amount();
  [[nodiscard]] MineType Mine() { return Enum(kAllMines.front(), kAllMines.back()); }

  template <class E>
  [[nodiscard]] E Enum(E first, E last) {
    return static_cast<E>(Int(static_cast<int>(first), static_cast<int>(last)));
  }

  // Rejects the record, for `problem`, unless `condition` holds.
  void Require(bool condition, std::string_view problem) const;

 private:
  std::string_view Next();

  std::span<const std::string_view> fields_;
  size_t taken_ = 0;
};

// Calls `read` for each whole record under `key`. `read` takes and checks every field before it changes
// anything, so that a rejected record leaves no trace.
void ReadRecords(std::string_view key, int fieldsPerRecord, const std::function<void(SaveRecord&)>& read);

// Logs that what is stored under `key` is damaged, and keeps `text` in `kDamagedSaveFile`.
void ReportDamage(std::string_view key, std::string_view text, std::string_view problem);

// Builds a save string: `out.Add(mine, level, amount)` for each record, then `out.Store(key)`.
class SaveWriter {
 public:
  template <class... Fields>
  SaveWriter& Add(const Fields&... fields) {
    (Put(fields), ...);
    return *this;
  }

  // Replaces the text under `key`, without flushing.
  void Store(std::string_view key) const;

 private:
  void Put(std::string_view text);
  void Put(const char* text) { Put(std::string_view(text)); }
  void Put(int number);
  void Put(bool flag);
  void Put(const BigNumber& amount);

  template <class E>
  requires std::is_enum_v<E>
  void Put(E value) { Put(static_cast<int>(value)); }

  std::string text_;
  bool empty_ = true;
};

// Stores a map as one record for each entry: its key, then its value.
template <class Map>
void StorePairs(const Map& map, std::string_view key) {
  SaveWriter out;
  for (const auto& [id, value] : map) out.Add(id, value);
  out.Store(key);
}

}  // namespace lw
