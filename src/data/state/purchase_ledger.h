// Counts the purchases of one section of the shop, boosts or chests, against the limits of its offers.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "data/config/limit_type.h"

namespace lw {

// The purchases of one offer on one day.
class BuyInfo {
 public:
  BuyInfo(std::string date, int count) : _date(std::move(date)), _count(count) {}

  void AddCount(int count) { _count += count; }

  [[nodiscard]] const std::string& date() const { return _date; }
  [[nodiscard]] int count() const { return _count; }

 private:
  std::string _date;
  int _count;
};

class PurchaseLedger {
 public:
  // The day's counts are saved together under `dailyKey`; a lifetime count under `lifetimePrefix` + offer id.
  PurchaseLedger(std::string_view dailyKey, std::string_view lifetimePrefix)
      : dailyKey_(dailyKey), lifetimePrefix_(lifetimePrefix) {}

  [[nodiscard]] bool Allows(int offerID, PurchaseLimit limit) const;
  // Counts one purchase, unless the limit forbids it.
  [[nodiscard]] bool TryCount(int offerID, PurchaseLimit limit);

  [[nodiscard]] int DailyCount(int offerID) const;
  [[nodiscard]] int LifetimeCount(int offerID) const;

  // Loading is what begins a new day: counts of another day come back as 0.
  void Load();
  void Save() const;

 private:
  [[nodiscard]] std::string LifetimeKey(int offerID) const;

  std::string dailyKey_;
  std::string lifetimePrefix_;
  std::map<int, BuyInfo> daily_;
};

}  // namespace lw
