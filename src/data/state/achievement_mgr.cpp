/*
 * Keeps one tier per chain in a map keyed by achievement type. Progress goes to that tier, and a
 * claim replaces it with the tier whose id is one higher. The save holds id, progress and state,
 * while the rest of a tier comes from the table again on loading.
 */
#include "data/state/achievement_mgr.h"

#include <algorithm>

#include "core/user_default.h"
#include "data/map_lookup.h"
#include "data/state/save_string.h"
#include "engine/platform/log.h"

namespace lw {

void AchievementMgr::CompleteAchievement(AchievementType type, int count) {
  CompleteAchievement(type, BigNumber(count));
}

// Progress for a chain without a current tier is dropped.
void AchievementMgr::CompleteAchievement(AchievementType type, const BigNumber& count) {
  if (const auto tier = GetAchievementItem(type)) tier->Advance(count);
}

void AchievementMgr::NextAchievement(std::shared_ptr<AchievementItem>& info) {
  const auto claimed = info ? GetAchievementItem(info->type()) : nullptr;
  // A record of a tier that the chain has left behind must not claim the current one.
  if (!claimed || claimed->id() != info->id()) return;
  claimed->SetState(AchievementState::CLAIMED);

  // Tiers of a chain have consecutive ids. After the last one nothing is found, so the claimed
  // tier stays in the map and `info` is left as it was.
  const auto next = LAchievement::GetAchievementItem(claimed->type(), claimed->id() + 1);
  if (!next) return;
  next->Advance(claimed->completed);
  _achievemenData[next->type()] = next;
  info = next;
}

bool AchievementMgr::HaveAchievementComplete() const {
  return std::ranges::any_of(
      _achievemenData, [](const auto& chain) { return chain.second->state == AchievementState::COMPLETED; });
}

std::shared_ptr<AchievementItem> AchievementMgr::GetAchievementItem(AchievementType type) const {
  return ValueOrDefault(_achievemenData, type);
}

void AchievementMgr::ResetAchievementData() {
  _achievemenData = LAchievement::GetInitAchievementItems();
  SaveDataMgr();
}

void AchievementMgr::LoadDataMgr() {
  if (UserDefault::getInstance().getStringForKey(GameSaveKey::_ACHIEVEMENT_INFO).empty()) {
    _achievemenData = LAchievement::GetInitAchievementItems();
    return;
  }
  // From here a chain without an accepted record stays absent until a reset.
  _achievemenData.clear();
  // The amount takes two fields, so id, amount and state make 1 + 2 + 1 = 4.
  ReadRecords(GameSaveKey::_ACHIEVEMENT_INFO, 4, [this](SaveRecord& record) {
    const int id = record.Int();
    const auto tier = LAchievement::GetAchievementItem(id);
    if (!tier) LogError("数据错误{}", id);
    record.Require(tier != nullptr, "there is no such tier");
    tier->completed = record.Amount();
    tier->state = record.Enum(AchievementState::UNCOMPLETED, AchievementState::CLAIMED);
    // The key comes from the tier, so two different tiers of one chain collide here too.
    record.Require(_achievemenData.emplace(tier->type(), tier).second, "the chain comes twice");
  });
}

void AchievementMgr::SaveDataMgr() {
  SaveWriter out;
  for (const auto& [type, tier] : _achievemenData) out.Add(tier->id(), tier->completed, tier->state);
  out.Add("");  // This text, unlike the others, ends with the separator.
  out.Store(GameSaveKey::_ACHIEVEMENT_INFO);
}

}  // namespace lw
