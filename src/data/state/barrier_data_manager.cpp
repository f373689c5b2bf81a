/*
 * Holds one barrier record per mine, made on first request as a copy of a table row. The tick
 * counts it down, hands the free chest to the chest keeper and overwrites the finished record in
 * place, so a view's pointer stays good. Loading also updates existing records in place.
 */
#include "data/state/barrier_data_manager.h"

#include <set>

#include "core/game_save_key.h"
#include "data/config/l_barrier_manager.h"
#include "data/map_lookup.h"
#include "data/saturating.h"
#include "data/state/chest_data_mgr.h"
#include "data/state/save_string.h"
#include "data/state/time_away.h"
#include "data/z_game_data_mgr.h"

namespace lw {
namespace {

constexpr int kFirstBarrier = 1;

}  // namespace

void BarrierDataManager::UpdateSec() {
  for (const auto& [mine, barrier] : _barrierInfos) {
    if (barrier->UpdateSec()) ZGameDataMgr::_chestDataMgr().GainChests(ChestType::Free, 1);
    if (barrier->state != BarrierStatus::Finish) continue;
    // Barrier ids run in sequence. After the last row the record simply stays finished.
    if (const BarrierItem* next = LBarrierManager::GetBarrierItemByID(barrier->id + 1)) barrier->Copy(*next);
  }
}

std::shared_ptr<BarrierItem> BarrierDataManager::GetBarrierInfo(MineType mine) {
  if (auto current = ValueOrDefault(_barrierInfos, mine)) return current;
  const BarrierItem* first = LBarrierManager::GetBarrierItemByID(kFirstBarrier);
  if (!first) return nullptr;
  return _barrierInfos[mine] = std::make_shared<BarrierItem>(*first);
}

// A view may still hold the erased record; the next GetBarrierInfo makes a new one.
void BarrierDataManager::PrestigeSuccess(MineType mine) { _barrierInfos.erase(mine); }

void BarrierDataManager::ParseBarrierData() {
  // The map is not cleared on a resume and may already hold the mine, so repeats within the text
  // need a set of their own.
  std::set<MineType> read;
  ReadRecords(GameSaveKey::_BARRIER_INFO, 4, [&](SaveRecord& record) {
    const MineType mine = record.Mine();
    const BarrierItem* row = LBarrierManager::GetBarrierItemByID(record.Int());
    const int seconds = record.Int();
    const BarrierStatus state = record.Enum(BarrierStatus::Locked, BarrierStatus::Finish);
    record.Require(row != nullptr, "there is no such barrier");
    record.Require(read.insert(mine).second, "the mine comes twice");

    // On a resume the record that a view holds stays, and hears of a change of state.
    auto& barrier = _barrierInfos[mine];
    if (!barrier) barrier = std::make_shared<BarrierItem>(*row);
    // Time away counts against a running countdown alone: 600 saved and 200 away leave 400. The
    // time is set before the state, so whoever hears of the change reads the new time.
    barrier->timeSecond =
        state == BarrierStatus::Unlocking ? SaturatingAdd(seconds, -SecondsAway()) : seconds;
    barrier->ChangeState(state);
  });
}

void BarrierDataManager::SaveBarrierData() const {
  SaveWriter out;
  for (const auto& [mine, barrier] : _barrierInfos)
    out.Add(mine, barrier->id, barrier->timeSecond, barrier->state);
  out.Store(GameSaveKey::_BARRIER_INFO);
}

}  // namespace lw
