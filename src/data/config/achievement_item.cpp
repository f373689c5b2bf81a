/*
 * Adds up a tier's progress and lets a record take on another tier's table values.
 */
#include "data/config/achievement_item.h"

namespace lw {

void AchievementItem::Clone(const AchievementItem& other) {
  id_ = other.id_;
  type_ = other.type_;
  count_ = other.count_;
  reward_ = other.reward_;
  needAd_ = other.needAd_;
  prizeID_ = other.prizeID_;
}

void AchievementItem::Advance(const BigNumber& amount) {
  completed.Add(amount);
  // A claimed tier still gathers progress but never falls back to completed.
  if (state == AchievementState::UNCOMPLETED && completed.IsBiggerThan(count_)) {
    state = AchievementState::COMPLETED;
  }
}

}  // namespace lw
