// A timed multiplier of income: a row of the table "boost", a stack in the inventory or a running boost.
#pragma once

#include "data/config/limit_type.h"

namespace lw {

class BoostItem {
 public:
  BoostItem(int boostID, int multiple, int price, int duration, LimitType limit, int limitTimes)
      : _boostID(boostID),
        _multiple(multiple),
        _price(price),
        _duration(duration),
        _limit(limit),
        _limitTimes(limitTimes) {}
  // The ad boost, which has no row.
  explicit BoostItem(int multiple) : _multiple(multiple) {}

  [[nodiscard]] int boostID() const { return _boostID; }
  [[nodiscard]] int multiple() const { return _multiple; }
  // Diamonds; 0 means that the shop gives it for a rewarded ad.
  [[nodiscard]] int price() const { return _price; }
  // Seconds.
  [[nodiscard]] int duration() const { return _duration; }
  [[nodiscard]] LimitType limit() const { return _limit; }
  [[nodiscard]] int limitTimes() const { return _limitTimes; }
  [[nodiscard]] PurchaseLimit purchaseLimit() const { return {_limit, _limitTimes}; }

  [[nodiscard]] bool IsRunning() const { return lastForSecond > 0; }

  // Counts one second down, and tells whether any are left.
  bool UpdateSec() {
    if (IsRunning()) --lastForSecond;
    return IsRunning();
  }

  int count = 1;          // Owned and not yet started.
  int lastForSecond = 0;  // Left while running.

 private:
  int _boostID = 0;
  int _multiple = 0;
  int _price = 0;
  int _duration = 0;
  LimitType _limit = LimitType::None;
  int _limitTimes = 0;
};

}  // namespace lw
