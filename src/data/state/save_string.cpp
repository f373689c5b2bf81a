/*
 * Cuts a saved text into fields at the separator, hands them out record by record, and joins
 * fields back in the same form. ReadRecords wraps each run of fields in a SaveRecord, whose cursor
 * `taken_` moves on with every field the callback takes. A DamagedRecord thrown on the way ends
 * that record alone, and the loop goes on with the next. ReportDamage puts values that were
 * refused as a whole into the same file.
 */
#include "data/state/save_string.h"

#include <fmt/ranges.h>

#include <system_error>
#include <utility>

#include "core/text_utils.h"
#include "core/user_default.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace lw {
namespace {

constexpr std::string_view kSeparator = GameConst::_SPLIT_PARAM;

// The next save overwrites the key, so this file is the only way back to what was skipped.
void KeepDamagedText(std::string_view key, std::string_view text) {
  const std::filesystem::path path = DataDir() / kDamagedSaveFile;
  const std::string kept = ReadFile(path).value_or("");
  const std::string line = fmt::format("{}\t{}\n", key, text);
  // Several damaged records in one text, or the same damage met again at the next load, leave a
  // single line.
  if (kept.find(line) != std::string::npos) return;
  try {
    ReplaceFile(path, kept + line);
  } catch (const std::system_error& error) {
    // A failed write is logged and not passed on, so that the remaining records still load.
    ReportProblem("Could not keep the damaged text of {}: {}", key, error.what());
  }
}

}  // namespace

std::string_view SaveRecord::Next() {
  Require(taken_ < fields_.size(), "too few fields");
  return fields_[taken_++];
}

void SaveRecord::Require(bool condition, std::string_view problem) const {
  if (!condition) throw DamagedRecord(std::string(problem));
}

int SaveRecord::Int(int min, int max) {
  const std::optional<int> value = ParseInt(Next());
  if (!value || *value < min || *value > max) {
    // Next() has already moved the cursor, so `taken_` is the field's number counted from 1.
    throw DamagedRecord(fmt::format("field {} is not a whole number from {} to {}", taken_, min, max));
  }
  return *value;
}

bool SaveRecord::Bool() {
  const std::optional<bool> flag = ParseBool(Next());
  if (!flag) throw DamagedRecord(fmt::format("field {} is neither True nor False", taken_));
  return *flag;
}

// Copies the field, because the record holds only views of the text being read.
std::string SaveRecord::Text() { return std::string(Next()); }

BigNumber SaveRecord::Amount() {
  const std::string_view mantissa = Next();
  const std::optional<BigNumber> amount = BigNumber::TryParse(mantissa, Next());
  if (!amount || amount->number < 0) {
    throw DamagedRecord(fmt::format("fields {} and {} are not an amount", taken_ - 1, taken_));
  }
  return {amount->number, amount->units};
}

void ReadRecords(std::string_view key, int fieldsPerRecord, const std::function<void(SaveRecord&)>& read) {
  const std::string text = UserDefault::getInstance().getStringForKey(key);
  if (text.empty()) return;
  std::vector<std::string_view> parts = SplitText(text, kSeparator);
  const auto stride = static_cast<size_t>(fieldsPerRecord);
  // A separator after the last record is not damage.
  if (parts.back().empty() && (parts.size() - 1) % stride == 0) parts.pop_back();

  for (size_t first = 0; first < parts.size(); first += stride) {
    // The last record may have fewer fields than the stride, and a subspan past the end would be
    // undefined. The short span is still made, so that the log can show what was left of the
    // record.
    const auto fields = std::span(parts).subspan(first, std::min(stride, parts.size() - first));
    try {
      SaveRecord record(fields);
      record.Require(fields.size() == stride, "cut short");
      read(record);
    } catch (const DamagedRecord& damage) {
      LogError("Skipped a damaged record of {} ({}): {}", key, damage.what(), fmt::join(fields, kSeparator));
      KeepDamagedText(key, text);
    }
  }
}

void ReportDamage(std::string_view key, std::string_view text, std::string_view problem) {
  LogError("Skipped the damaged value of {} ({}): {}", key, problem, text);
  KeepDamagedText(key, text);
}

void SaveWriter::Store(std::string_view key) const { UserDefault::getInstance().setStringForKey(key, text_); }

void SaveWriter::Put(std::string_view text) {
  // `empty_` is kept apart from `text_`, because a first field may itself be empty and must still
  // be followed by a separator.
  if (!std::exchange(empty_, false)) text_ += kSeparator;
  text_ += text;
}

void SaveWriter::Put(int number) { Put(std::to_string(number)); }

// The conditional gives a `const char*`, which has its own overload. Without that one the pointer
// would convert to `bool` and this method would call itself without end.
void SaveWriter::Put(bool flag) { Put(flag ? "True" : "False"); }

void SaveWriter::Put(const BigNumber& amount) { Put(amount.ToSaveString()); }

}  // namespace lw
