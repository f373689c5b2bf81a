/*
 * Checks purchases against an offer's limit and counts them. Daily counters live in memory between
 * Load and Save, while a lifetime count is read from and written to UserDefault directly, under
 * one key per offer. Offers with neither kind of limit pass without being counted.
 */
#include "data/state/purchase_ledger.h"

#include "core/user_default.h"
#include "data/map_lookup.h"
#include "data/state/save_string.h"
#include "engine/platform/clock.h"

namespace lw {

bool PurchaseLedger::Allows(int offerID, PurchaseLimit limit) const {
  if (limit.type == LimitType::Day) return !daily_.contains(offerID) || DailyCount(offerID) < limit.times;
  if (limit.type == LimitType::Forever) return LifetimeCount(offerID) < limit.times;
  return true;
}

bool PurchaseLedger::TryCount(int offerID, PurchaseLimit limit) {
  if (!Allows(offerID, limit)) return false;
  if (limit.type == LimitType::Day) {
    // An existing counter is kept and a missing one starts at 0, so the first purchase makes it 1.
    daily_.try_emplace(offerID, FormatLocalTime(Now()), 0).first->second.AddCount(1);
  } else if (limit.type == LimitType::Forever) {
    UserDefault::getInstance().setIntegerForKey(LifetimeKey(offerID), LifetimeCount(offerID) + 1);
  }
  return true;
}

int PurchaseLedger::DailyCount(int offerID) const {
  const BuyInfo* counter = FindValue(daily_, offerID);
  return counter ? counter->count() : 0;
}

int PurchaseLedger::LifetimeCount(int offerID) const {
  return UserDefault::getInstance().getIntegerForKey(LifetimeKey(offerID));
}

void PurchaseLedger::Load() {
  daily_.clear();
  const WallTime now = Now();
  ReadRecords(dailyKey_, 3, [&](SaveRecord& record) {
    const int offerID = record.Int();
    const int count = record.Int(0);
    const auto date = ParseLocalTime(record.Text());
    record.Require(!daily_.contains(offerID), "the offer comes twice");
    // A date that cannot be parsed counts as another day; testing it first also keeps an empty
    // result from being dereferenced.
    const bool isToday = date && SameLocalDay(*date, now);
    // Stamped with the present time, so the next Save writes today's date even for counts put back
    // to 0.
    daily_.try_emplace(offerID, FormatLocalTime(now), isToday ? count : 0);
  });
}

void PurchaseLedger::Save() const {
  SaveWriter out;
  for (const auto& [offerID, counter] : daily_) out.Add(offerID, counter.count(), counter.date());
  out.Store(dailyKey_);
}

std::string PurchaseLedger::LifetimeKey(int offerID) const {
  return lifetimePrefix_ + std::to_string(offerID);
}

}  // namespace lw
