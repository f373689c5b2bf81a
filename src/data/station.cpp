/*
 * Gives shafts, elevators and warehouses one common front. Find fetches the item from the data
 * manager of its kind, and the Station shares ownership of it, so the item outlives its removal
 * there. Levels and prices come from that item, boosts and rewards from the StationTable of its
 * type, and the discount from the assigned manager. Property sends each request to the table
 * manager that knows the formula, at the level the caller names, so a level not yet bought can be
 * previewed.
 */
#include "data/station.h"

#include "data/config/l_elevator_manager.h"
#include "data/config/l_shaft_manager.h"
#include "data/config/l_warehouse_manager.h"
#include "data/state/elevator_data_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"

namespace lw {
namespace {

// `index` matters for shafts alone, since the other two kinds are looked up by mine. A type that
// is neither Shaft nor Elevator ends at the warehouse.
std::shared_ptr<StationItem> FindItem(MineType mine, EManagerType type, int index) {
  if (type == EManagerType::Shaft) return ZGameDataMgr::_mineDataMgr().GetShaftItemByIDAndIndex(mine, index);
  if (type == EManagerType::Elevator) return ZGameDataMgr::_elevatorDataMgr().GetElevatorByID(mine);
  return ZGameDataMgr::_warehouseDataMgr().GetWarehouseByID(mine);
}

}  // namespace

std::optional<Station> Station::Find(MineType mineType, EManagerType type, int index) {
  std::shared_ptr<StationItem> item = FindItem(mineType, type, index);
  // A missing item ends here, so the other methods can use `item_` without a check.
  if (!item) return std::nullopt;
  return Station(mineType, std::move(item));
}

std::shared_ptr<ManagerItem> Station::Manager() const {
  return ZGameDataMgr::Managers(type()).GetManagerItem(mineType_, index());
}

float Station::Discount() const {
  const auto manager = Manager();
  // There may be no manager, so the pointer is tested first. Having the right kind of buff is not
  // enough: it must also be in effect at this moment.
  const bool bargaining = manager && manager->_bufKind == EManagerBufKind::UpgradeCost &&
                          manager->_status == EManagerStatus::InEffect;
  // A factor, not a reduction: 1 means the full price.
  return bargaining ? manager->_bufValue : 1;
}

std::span<const PropertyType> Station::Properties() const { return StationTable::Of(type()).properties(); }

BigNumber Station::Property(PropertyType property, int level) const {
  // Asking for a property of another kind of station throws.
  const auto shaft = [this]() -> auto& { return dynamic_cast<const ShaftItem&>(*item_); };
  const auto elevator = [this]() -> auto& { return dynamic_cast<const ElevatorItem&>(*item_); };
  const auto warehouse = [this]() -> auto& { return dynamic_cast<const WarehouseItem&>(*item_); };
  switch (property) {
    using enum PropertyType;
    case TranExtraction: return LWarehouseManager::GetExtraction(warehouse(), level);
    case Transporters: return BigNumber(LWarehouseManager::GetTransporters(warehouse(), level));
    case LoadperTransporter: return LWarehouseManager::GetLoadPerTransporter(warehouse(), level);
    case LoadingSpeed: return LWarehouseManager::GetLoadingSpeed(warehouse(), level);
    case WalkingSpeed: return BigNumber(LWarehouseManager::GetWalkingSpeed(warehouse(), level));
    case MineExtraction: return LShaftManager::GetExtraction(shaft(), level);
    case Miners: return BigNumber(LShaftManager::GetMiners(shaft(), level));
    case MinerWalkingSpeed: return BigNumber(LShaftManager::GetWalkingSpeed(shaft(), level));
    case MiningSpeed: return LShaftManager::GetMiningSpeed(shaft(), level);
    case WorkerCapacity: return LShaftManager::GetWorkerCapacity(shaft(), level);
    // The elevator's yield is the one figure here that also needs the mine.
    case EleExtraction: return LElevatorManager::GetExtraction(elevator(), level, mineType_);
    case EleLoad: return LElevatorManager::GetLoad(elevator(), level);
    case EleMovementSpeed: return BigNumber(LElevatorManager::GetMovemontSpeed(elevator(), level));
    case EleLoadingSpeed: return LElevatorManager::GetLoadingSpeed(elevator(), level);
  }
  // Reached only by a value that has no case above, and gives the default BigNumber.
  return {};
}

// Every kind of station lists its yield first.
BigNumber Station::GetExtraction(int level) const { return Property(Properties().front(), level); }

BigNumber Station::GetTotalUpdateCost(int level) const { return item_->price().Total(item_->level, level); }

int Station::GetMaxLevel(float discount) const { return AffordableLevels(*item_, discount); }

MilestoneSpan Station::GetBoost() const { return StationTable::Of(type()).GetBoost(level()); }

// Covers the single step into `level`, while GetTotalReward starts from the station's own level:
// GetReward(10) asks for 9 to 10, and a station at level 9 with 3 more levels asks for 9 to 12.
int Station::GetReward(int level) const { return StationTable::Of(type()).Rewards(level - 1, level); }

int Station::GetTotalReward(int addlevel) const {
  return StationTable::Of(type()).Rewards(level(), level() + addlevel);
}

}  // namespace lw
