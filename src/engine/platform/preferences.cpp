/*
 * Serves typed reads and writes from a map in memory and tracks, in a second set, the keys touched
 * since the last flush that succeeded. Setters and deletes update both, and a flush hands both to
 * the save file. While a FlushHold lives, a flush is only noted, and the end of the outermost hold
 * carries out one for them all.
 */
#include "engine/platform/preferences.h"

#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/save_file.h"

namespace lw {

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return nullptr;
  const T* value = std::get_if<T>(&entry->second);
  // The emplace succeeds only for a key not yet in the set, so a getter called every frame logs a
  // bad value once in the store's life.
  if (!value && mistyped_.emplace(key).second) {
    std::visit([&](const auto& held) { LogError("Skipped the value of {} (wrong type): {}", key, held); },
               entry->second);
  }
  return value;
}

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& file)
    : file_(std::make_unique<SaveFile>(file)), values_(file_->Load()) {}

Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Preferences::Has(std::string_view key) const { return values_.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// A key is marked only when its value differs. Variants of unlike types are unequal, so float 1
// over int 1 counts as a change.
void Preferences::Set(std::string_view key, Value value) {
  if (const auto entry = values_.find(key); entry == values_.end()) {
    values_.emplace(key, std::move(value));
  } else if (entry->second != value) {
    entry->second = std::move(value);
  } else {
    return;
  }
  if (!changed_.contains(key)) changed_.emplace(key);
}

void Preferences::Delete(std::string_view key) {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return;
  // Marking comes before erasing, so `key` may be a view of the entry's own text, as found through
  // `All()`.
  changed_.emplace(key);
  values_.erase(entry);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

bool Preferences::Flush() {
  if (holds_ > 0) {
    flushWanted_ = true;
    // True here means noted, not written: if the merged flush fails later, only `Failing()` tells.
    return true;
  }
  ++flushCount_;
  try {
    if (file_ && !changed_.empty()) file_->Write(values_, changed_);
  } catch (const std::runtime_error& error) {
    // A full disk fails every flush; the terminal hears of it once.
    WriteLog(std::exchange(failing_, true) ? LogLevel::Error : LogLevel::Problem,
             fmt::format("cannot save progress to {}: {}", file_->Path().string(), error.what()));
    return false;
  }
  // A failed write returns before this, so its keys stay marked for the next flush.
  changed_.clear();
  failing_ = false;
  return true;
}

FlushHold::FlushHold(Preferences& store) : store_(store) { ++store_.holds_; }

FlushHold::~FlushHold() {
  if (--store_.holds_ == 0 && std::exchange(store_.flushWanted_, false)) store_.Flush();
}

}  // namespace lw
