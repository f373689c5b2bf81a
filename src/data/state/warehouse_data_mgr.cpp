/*
 * Keeps the coins, the diamonds, the props and one warehouse for each mine, and passes manager
 * matters to the roster it inherits. Loading goes from the wallet to the warehouses to the
 * managers, and the ore in transit is paid into the wallet on the way. Warehouses are made from
 * the table's template on first use, and props are read from the store on first use and cached.
 * Changes to coins and diamonds through the Plus and Minus methods raise their events.
 */
#include "data/state/warehouse_data_mgr.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/user_default.h"
#include "data/config/l_warehouse_manager.h"
#include "data/state/achievement_mgr.h"
#include "data/state/save_string.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/log.h"

namespace lw {
namespace {

constexpr int kWarehouseFields = 4;

// Callers add and subtract in 64 bits, so the sum cannot overflow before it is clamped: 2147483647
// + 1 comes back as 2147483647, and 5 - 8 as 0.
int Saturated(std::int64_t count) {
  return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

std::string PropKey(int propID) { return GameSaveKey::_PLAYER_PROP_PREFIX + std::to_string(propID); }

}  // namespace

WarehouseDataMgr::WarehouseDataMgr()
    : ManagerRoster(EManagerType::Warehouse, GameSaveKey::_PLAYER_Warehouse_MANAGER_KEY,
                    GameSaveKey::_HIRE_WAREHOUSE_MANAGER_COUNT) {}

void WarehouseDataMgr::LoadDataMgr() {
  // Must come before the warehouses: LoadWallet assigns `_gameCoin`, and would wipe out the ore
  // that the records below pay in.
  LoadWallet();
  _wareHouseData.clear();
  ReadRecords(GameSaveKey::_PLAYER_WAREHOUSE_KEY, kWarehouseFields, [this](SaveRecord& record) {
    const MineType mine = record.Mine();
    const int level = record.Int(1, GameConst::_MAX_WAREHOUSE_LEVEL);
    const BigNumber carried = record.Amount();
    // Stands after the last field is taken and before GetWarehouseByID, which would itself create
    // the entry. A repeated mine would otherwise be paid for its ore twice.
    record.Require(!_wareHouseData.contains(mine), "repeats a mine");
    GetWarehouseByID(mine)->level = level;
    // Paid like any other income, so it also counts towards GOLD_COLLECT and raises ChangeNum
    // during the load.
    PlusGameCoin(carried);
  });
  LoadManagers();
}

// Only the absence of coins marks a new game: damaged coins start over, but the diamonds stay.
void WarehouseDataMgr::LoadWallet() {
  const UserDefault& store = UserDefault::getInstance();
  // The fallback text only has to be non-empty: where the store hands it back for a key that
  // exists, the game does not count as new.
  const bool newGame = !store.HasKey(GameSaveKey::_PLAYER_GAME_COIN) ||
                       store.getStringForKey(GameSaveKey::_PLAYER_GAME_COIN, "of another type").empty();
  _gameMoney =
      newGame ? kStartingDiamonds : Saturated(store.getIntegerForKey(GameSaveKey::_PLAYER_GAME_MONEY));

  std::optional<BigNumber> coins;
  ReadRecords(GameSaveKey::_PLAYER_GAME_COIN, 2, [&coins](SaveRecord& record) {
    // Keeps the first amount; without this check a later record would replace it.
    record.Require(!coins, "a second amount");
    coins = record.Amount();
  });
  _gameCoin = coins.value_or(BigNumber(kStartingCoins));
}

void WarehouseDataMgr::SaveDataMgr() {
  UserDefault& store = UserDefault::getInstance();
  SaveWriter().Add(_gameCoin).Store(GameSaveKey::_PLAYER_GAME_COIN);
  store.setIntegerForKey(GameSaveKey::_PLAYER_GAME_MONEY, _gameMoney);

  SaveWriter out;
  for (const auto& [mine, warehouse] : _wareHouseData)
    out.Add(mine, warehouse->level, warehouse->totalTransportation());
  out.Store(GameSaveKey::_PLAYER_WAREHOUSE_KEY);

  // Covers only the props in the cache. One that was not asked for keeps the count already in the
  // store.
  for (const auto& [propID, count] : _propData) store.setIntegerForKey(PropKey(propID), count);
  SaveManagers();
}

void WarehouseDataMgr::PlusGameCoin(BigNumber number) {
  _gameCoin.Add(number);
  ZGameDataMgr::_achievementMgr().CompleteAchievement(AchievementType::GOLD_COLLECT, number);
  OnNumChanged();
}

void WarehouseDataMgr::MinusGameCoin(BigNumber number) {
  _gameCoin.Minus(number);
  OnNumChanged();
}

void WarehouseDataMgr::PlusGameMoney(int number) {
  _gameMoney = Saturated(std::int64_t{_gameMoney} + number);
  OnMoneyChanged();
}

void WarehouseDataMgr::MinusGameMoney(int number) {
  _gameMoney = Saturated(std::int64_t{_gameMoney} - number);
  OnMoneyChanged();
}

int WarehouseDataMgr::GetGameProCount(int propID) {
  // Tests for the entry and not for its value, so that a count of 0 is cached too.
  if (!_propData.contains(propID))
    _propData[propID] = UserDefault::getInstance().getIntegerForKey(PropKey(propID));
  return _propData[propID];
}

void WarehouseDataMgr::AddGameProCount(int propID, int count) {
  const std::int64_t owned = GetGameProCount(propID);
  _propData[propID] = Saturated(owned + count);
}

void WarehouseDataMgr::MinusGameProCount(int propID, int count) {
  // Unlike the wallet, this refuses to spend more than there is: the count stays as it was, and
  // the caller is not told. The call also puts the prop into the cache, which the subtraction
  // below relies on.
  if (GetGameProCount(propID) < count) return LogDebug(" MinusGameProCount Count Error !!! Please Check");
  _propData[propID] -= count;
}

std::shared_ptr<WarehouseItem> WarehouseDataMgr::GetWarehouseByID(MineType mineType) {
  // For a new mine this inserts a null pointer, and the reference lets the lines below fill it in
  // place.
  auto& warehouse = _wareHouseData[mineType];
  if (!warehouse) {
    warehouse = std::make_shared<WarehouseItem>();
    // Clone leaves the level alone, so a new warehouse starts at level 1 and without ore.
    warehouse->Clone(LWarehouseManager::warehouseData());
  }
  return warehouse;
}

void WarehouseDataMgr::Upgrade(MineType mineType, int levels) {
  GetWarehouseByID(mineType)->AddLevel(levels);
}

void WarehouseDataMgr::AddTotalTransportation(MineType mineType, const BigNumber& value) {
  GetWarehouseByID(mineType)->AddTransportation(value);
}

void WarehouseDataMgr::MinusTotalTransportation(MineType mineType, const BigNumber& value) {
  GetWarehouseByID(mineType)->MinusTransportation(value);
}

BigNumber WarehouseDataMgr::GetExtractionByID(MineType mineType, bool ignoreManager) {
  const auto warehouse = GetWarehouseByID(mineType);
  if (!ignoreManager && !HaveAssignID(mineType, warehouse->index)) return {};
  return LWarehouseManager::GetExtraction(*warehouse);
}

void WarehouseDataMgr::PrestigeSuccess(MineType mineType) {
  // The next GetWarehouseByID makes a fresh warehouse. Whoever still holds the old pointer keeps
  // the old item, with its level, ore and subscribers, so it has to be fetched again.
  _wareHouseData.erase(mineType);
  DismissAll(mineType);
}

}  // namespace lw
