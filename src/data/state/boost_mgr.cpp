/*
 * Boosts move from an inventory keyed by id into a list of running ones, where one record per
 * multiple collects the time. The ad boost stands apart as a single record with a capped time.
 * Each tick shortens what runs and drops what has ended, and loading subtracts the seconds spent
 * away. Purchase limits are left to the ledger, which is loaded and saved along with the rest.
 */
#include "data/state/boost_mgr.h"

#include <algorithm>
#include <limits>

#include "core/game_const.h"
#include "core/game_save_key.h"
#include "data/config/l_boost_manager.h"
#include "data/map_lookup.h"
#include "data/saturating.h"
#include "data/state/achievement_mgr.h"
#include "data/state/save_string.h"
#include "data/state/time_away.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/log.h"

namespace lw {
namespace {

constexpr int kAdBoostMultiple = 2;

// Takes the record's first field, so it has to be called before the other fields are read.
std::shared_ptr<BoostItem> ReadBoost(SaveRecord& record) {
  auto boost = LBoostManager::GetBoostItemByID(record.Int());
  record.Require(boost != nullptr, "there is no such boost");
  return boost;
}

}  // namespace

BoostMgr::BoostMgr() : _adBoost(kAdBoostMultiple), purchases_(GameSaveKey::_PLAYER_BOOST_BUY_KEY, "Boost") {}

// Multiples are added, not multiplied: the ad boost's 2 and a running boost of 3 give 5. The sum
// starts at 0, so the neutral factor 1 must be put in at the end.
int BoostMgr::GetBoostEffect() const {
  int sum = _adBoost.IsRunning() ? _adBoost.multiple() : 0;
  for (const auto& boost : _boostsUsing) {
    if (boost->IsRunning()) sum += boost->multiple();
  }
  return sum == 0 ? 1 : sum;
}

int BoostMgr::GetMaxMultiples() const {
  int largest = _adBoost.IsRunning() ? _adBoost.multiple() : 0;
  for (const auto& boost : _boostsUsing) {
    if (boost->IsRunning()) largest = std::max(largest, boost->multiple());
  }
  return largest;
}

bool BoostMgr::UseBoostItem(int boostID) {
  const auto owned = ValueOrDefault(_boostItems, boostID);
  if (!owned) {
    LogError("没有boostID = {}的道具", boostID);
    return false;
  }
  // `owned` is a shared pointer of its own, so the record outlives its removal from the map and
  // can still be read below.
  if (--owned->count <= 0) _boostItems.erase(boostID);

  if (BoostItem* running = FindRunning(owned->multiple())) {
    // A boost that ran out while the game was away may still be listed with negative time. Raised
    // to 0 first, -50 plus a duration of 600 gives 600 and not 550. Lengthening raises no useBoost
    // event.
    running->lastForSecond = SaturatingAdd(std::max(running->lastForSecond, 0), owned->duration());
  } else {
    const auto started = LBoostManager::GetBoostItemByID(boostID);
    started->lastForSecond = started->duration();
    // Listed before the event, so a listener that looks at the running boosts finds it.
    _boostsUsing.push_back(started);
    OnUseBoost(started);
  }
  ZGameDataMgr::_achievementMgr().CompleteAchievement(AchievementType::BOOST_USE, 1);
  return true;
}

bool BoostMgr::IsCanBuyCountEnough(int boostID) const {
  const auto offer = LBoostManager::GetBoostItemByID(boostID);
  return offer && purchases_.Allows(boostID, offer->purchaseLimit());
}

bool BoostMgr::BuyBoostItem(int boostID) {
  const auto offer = LBoostManager::GetBoostItemByID(boostID);
  // TryCount both checks the limit and records the purchase, so it comes last in the condition and
  // an unknown id is never counted.
  if (!offer || !purchases_.TryCount(boostID, offer->purchaseLimit())) return false;
  AddToInventory(offer);
  OnBuyBoost(offer);
  return true;
}

void BoostMgr::RewardBoostItem(int boostID) {
  if (const auto prize = LBoostManager::GetBoostItemByID(boostID)) AddToInventory(prize);
}

void BoostMgr::WatchAdBoost() {
  // The sum saturates before the cap is applied. With a cap of 250 and 100 per ad, for instance,
  // 200 would become 250.
  _adBoost.lastForSecond = std::min(SaturatingAdd(_adBoost.lastForSecond, GameConst::_ADBOOST_SECOND_ONCE),
                                    GameConst::_MAX_ADBOOST_SECOND);
  OnUseBoost(nullptr);
}

void BoostMgr::UpdateSec() {
  for (const auto& boost : _boostsUsing) boost->UpdateSec();
  // Ended boosts leave the list before the single event for them. The ad boost reports its end
  // through a separate event, so one tick can raise two.
  if (std::erase_if(_boostsUsing, [](const auto& boost) { return !boost->IsRunning(); }) > 0) {
    OnRemoveBoost(nullptr);
  }
  if (_adBoost.IsRunning() && !_adBoost.UpdateSec()) {
    LogError("_adBoost_adBoost");
    OnRemoveBoost(nullptr);
  }
}

void BoostMgr::AddToInventory(const std::shared_ptr<BoostItem>& boost) {
  // The first boost of an id becomes the owned record, with the count it brings. For a later one
  // emplace changes nothing, and its count is added to the record already there.
  const auto [owned, isFirst] = _boostItems.emplace(boost->boostID(), boost);
  if (!isFirst) owned->second->count = SaturatingAdd(owned->second->count, boost->count);
}

BoostItem* BoostMgr::FindRunning(int multiple) const {
  // Matches by multiple, not by id, so different boosts of equal strength share one running
  // record. The pointer is good while that record stays in the list.
  const auto found = std::ranges::find(_boostsUsing, multiple, &BoostItem::multiple);
  return found == _boostsUsing.end() ? nullptr : found->get();
}

void BoostMgr::LoadDataMgr() {
  LoadInventory();
  LoadRunning();
  LoadAdBoost();
  purchases_.Load();
}

void BoostMgr::LoadInventory() {
  _boostItems.clear();
  ReadRecords(GameSaveKey::_PLAYER_BOOSTS_KEY, 2, [this](SaveRecord& record) {
    const auto boost = ReadBoost(record);
    boost->count = record.Int(1);
    // Without this check AddToInventory would add the two counts together.
    record.Require(!_boostItems.contains(boost->boostID()), "the boost comes twice");
    AddToInventory(boost);
  });
}

// A boost that ran out meanwhile is loaded all the same, so that the first tick announces its end.
void BoostMgr::LoadRunning() {
  _boostsUsing.clear();
  ReadRecords(GameSaveKey::_PLAYER_BOOST_USING_KEY, 2, [this](SaveRecord& record) {
    const auto boost = ReadBoost(record);
    boost->lastForSecond = SaturatingAdd(record.Int(), -SecondsAway());
    // Keeps one record per multiple, which UseBoostItem relies on when it lengthens a boost.
    record.Require(!FindRunning(boost->multiple()), "a boost of this multiple runs already");
    _boostsUsing.push_back(boost);
  });
}

void BoostMgr::LoadAdBoost() {
  _adBoost.lastForSecond = 0;
  ReadRecords(GameSaveKey::_PLAYER_AD_BOOST_KEY, 1, [this](SaveRecord& record) {
    const int seconds = record.Int(std::numeric_limits<int>::min(), GameConst::_MAX_ADBOOST_SECOND);
    // Stops at 0, unlike the other boosts, because WatchAdBoost adds straight to this value: a
    // remainder of -300 would eat into the next ad's time.
    _adBoost.lastForSecond = std::max(SaturatingAdd(seconds, -SecondsAway()), 0);
  });
}

void BoostMgr::SaveDataMgr() {
  SaveWriter owned;
  for (const auto& [id, boost] : _boostItems) owned.Add(id, boost->count);
  owned.Store(GameSaveKey::_PLAYER_BOOSTS_KEY);

  SaveWriter running;
  for (const auto& boost : _boostsUsing) running.Add(boost->boostID(), boost->lastForSecond);
  running.Store(GameSaveKey::_PLAYER_BOOST_USING_KEY);

  SaveWriter().Add(_adBoost.lastForSecond).Store(GameSaveKey::_PLAYER_AD_BOOST_KEY);
  purchases_.Save();
}

}  // namespace lw
