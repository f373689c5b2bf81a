// The base of the configuration assets that build look-ups from their records.
#pragma once

#include <map>

namespace lw::shelter {

class BaseMgrData {
 public:
  // Builds the look-ups afresh. They point into the records, which must not change afterwards.
  virtual void Init() = 0;

 protected:
  // Move-only, because a copy's look-ups would point into the original.
  BaseMgrData() = default;
  BaseMgrData(BaseMgrData&&) = default;
  BaseMgrData& operator=(BaseMgrData&&) = default;
  ~BaseMgrData() = default;

  template <class Key, class Value>
  static Value Find(const std::map<Key, Value>& lookup, Key key, Value absent = {}) {
    const auto found = lookup.find(key);
    return found == lookup.end() ? absent : found->second;
  }
};

}  // namespace lw::shelter
