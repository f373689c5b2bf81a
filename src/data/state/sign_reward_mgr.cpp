/*
 * Restores the calendar day and its claimed flag, and moves on to the next day if the claimed one
 * belongs to an earlier login.
 */
#include "data/state/sign_reward_mgr.h"

#include <algorithm>

#include "core/user_default.h"
#include "data/state/save_date.h"
#include "data/state/save_string.h"

namespace lw {
namespace {

constexpr int kLastDay = GameConst::_MAX_LOGIN_REWARD_DAY;

}  // namespace

void SignRewardMgr::LoadDataMgr() {
  const UserDefault& store = UserDefault::getInstance();
  const int savedDay = store.getIntegerForKey(GameSaveKey::_PLAYER_SIGN_REWARD, 1);
  _loginDay = std::clamp(savedDay, 1, kLastDay);
  if (_loginDay != savedDay) {
    ReportDamage(GameSaveKey::_PLAYER_SIGN_REWARD, std::to_string(savedDay), "there is no such day");
  }
  _signed = store.getBoolForKey(GameSaveKey::_PLAYER_SIGN_REWARD_FLAG);

  const auto lastLogin = LoadDate(GameSaveKey::_PLAYER_LOGIN_TIME);
  // An unclaimed day stays, however long the player was away, and a claimed one moves on by a
  // single step.
  if (_signed && lastLogin && IsNewDaySince(*lastLogin)) {
    _signed = false;
    // With 7 days, day 3 gives 3 % 7 + 1 = 4, and day 7 gives 0 + 1 = 1.
    _loginDay = _loginDay % kLastDay + 1;
  }
}

void SignRewardMgr::SaveDataMgr() {
  UserDefault& store = UserDefault::getInstance();
  store.setIntegerForKey(GameSaveKey::_PLAYER_SIGN_REWARD, _loginDay);
  store.setBoolForKey(GameSaveKey::_PLAYER_SIGN_REWARD_FLAG, _signed);
}

}  // namespace lw
