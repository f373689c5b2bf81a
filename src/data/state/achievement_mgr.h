// The current tier of every chain of achievements.
#pragma once

#include <memory>

#include "core/big_number.h"
#include "data/config/l_achievement.h"
#include "data/state/data_interface.h"

namespace lw {

class AchievementMgr : public DataInterface {
 public:
  void LoadDataMgr() override;
  void SaveDataMgr() override;

  // Adds to a chain's progress.
  void CompleteAchievement(AchievementType type, int count);
  void CompleteAchievement(AchievementType type, const BigNumber& count);
  // Marks the tier as claimed (the caller pays the reward) and points `info` at the next one, which inherits
  // the progress. The last tier of a chain stays.
  void NextAchievement(std::shared_ptr<AchievementItem>& info);
  // Whether a reward is waiting.
  [[nodiscard]] bool HaveAchievementComplete() const;

  [[nodiscard]] const AchievementTiers& GetAchievemenList() const { return _achievemenData; }
  // Null for a chain without a current tier.
  [[nodiscard]] std::shared_ptr<AchievementItem> GetAchievementItem(AchievementType type) const;
  // Puts every chain back to its first tier, and saves.
  void ResetAchievementData();

 private:
  AchievementTiers _achievemenData;
};

}  // namespace lw
