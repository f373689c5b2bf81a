// One tier of a chain of achievements, with the player's progress towards it.
#pragma once

#include "core/big_number.h"

namespace lw {

enum class AchievementState { UNCOMPLETED = 1, COMPLETED = 2, CLAIMED = 3 };

enum class AchievementType {
  UPDATE_ALL = 101,
  UPDATE_MINERSHAFT = 102,
  UPDATE_WAREHOUSE = 103,
  UPDATE_ELEVATOR = 104,
  MANAGER_HIRE = 105,
  MANAGER_ACTIVE = 106,
  UNLOCK_MINESHAFT = 107,
  GOLD_COLLECT = 108,
  UNLOCK_BLOCK = 109,
  TURNTABLE_USED = 110,
  LOGIN_COUNT = 111,
  WATCH_ADS = 112,
  BOOST_USE = 113,
};

class AchievementItem {
 public:
  AchievementItem() = default;
  AchievementItem(int id, AchievementType type, BigNumber count, int reward, bool needAd, int prizeID)
      : id_(id), type_(type), count_(count), reward_(reward), needAd_(needAd), prizeID_(prizeID) {}

  // Takes the other tier's table values, and keeps its own progress and state.
  void Clone(const AchievementItem& other);
  void SetState(AchievementState value) { state = value; }
  // Adds to the progress, and completes an open tier that has reached its target.
  void Advance(const BigNumber& amount);

  // The tiers of a chain have consecutive ids.
  [[nodiscard]] int id() const { return id_; }
  [[nodiscard]] AchievementType type() const { return type_; }
  // The target.
  [[nodiscard]] const BigNumber& count() const { return count_; }
  // Diamonds.
  [[nodiscard]] int reward() const { return reward_; }
  [[nodiscard]] bool needAd() const { return needAd_; }
  [[nodiscard]] int prizeID() const { return prizeID_; }

  BigNumber completed;  // The progress of the whole chain.
  AchievementState state = AchievementState::UNCOMPLETED;

 private:
  int id_ = 0;
  AchievementType type_{};
  BigNumber count_;
  int reward_ = 0;
  bool needAd_ = false;
  int prizeID_ = 0;
};

}  // namespace lw
