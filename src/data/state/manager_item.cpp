/*
 * Steps a manager's skill through its states, one second per UpdateSec call. Status changes made
 * here go through OnStatusChanged, which stores the status before it tells the subscribers.
 */
#include "data/state/manager_item.h"

#include "data/state/achievement_mgr.h"
#include "data/z_game_data_mgr.h"

namespace lw {

void ManagerItem::UpdateSec() {
  // Idle is tested first, so an idle manager's time stays whole. Both 1 and 0 left end the state
  // on this call.
  if (_status == EManagerStatus::Idle || --_timeLeftSec > 0) return;
  OnStatusChanged(_status == EManagerStatus::InEffect ? EManagerStatus::Cooling : EManagerStatus::Idle);
  // By the status as it is now: a subscriber may have changed it again.
  _timeLeftSec = _status == EManagerStatus::Cooling ? _effectCoolTimeSec : _effectTimeSec;
}

void ManagerItem::Effective() {
  if (_status != EManagerStatus::Idle) return;
  OnStatusChanged(EManagerStatus::InEffect);
  ZGameDataMgr::_achievementMgr().CompleteAchievement(AchievementType::MANAGER_ACTIVE, 1);
}

void ManagerItem::Idle() {
  if (_status == EManagerStatus::Idle) return;
  // Set before the event, so subscribers see the full skill time.
  _timeLeftSec = _effectTimeSec;
  OnStatusChanged(EManagerStatus::Idle);
}

float ManagerItem::GetEffectValue(EManagerBufKind kind) const {
  return kind == _bufKind && _status == EManagerStatus::InEffect ? _bufValue : 0;
}

void ManagerItem::OnStatusChanged(EManagerStatus status) {
  _status = status;
  handler(status);
}

}  // namespace lw
