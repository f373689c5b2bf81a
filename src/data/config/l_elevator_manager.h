// The elevator tables, and every figure of an elevator that follows from its level.
#pragma once

#include "data/config/station_table.h"
#include "data/mine_type.h"
#include "data/state/elevator_item.h"

namespace lw {

using ElevatorIfData = Milestone;
using ElevatorOverseer = Overseer;

class LElevatorManager : public LStationManager<EManagerType::Elevator> {
 public:
  static void LoadDataMgr();
  static void ParseElevator(const CSVTable& table);
  static void ParseElevatorIf(const CSVTable& table);
  static void ParseElevatorOverseer(const CSVTable& table);

  // The row of which every mine's elevator is a copy.
  [[nodiscard]] static const ElevatorItem& elevatorData();
  [[nodiscard]] static ElevatorOverseer elevatorOverseerData() { return Table().overseer; }

  // Ore that the car holds.
  [[nodiscard]] static BigNumber GetLoad(const ElevatorItem& item, int level);
  // Ore per second that goes into or out of the car.
  [[nodiscard]] static BigNumber GetLoadingSpeed(const ElevatorItem& item, int level);
  // Factor on the speed of travel.
  [[nodiscard]] static float GetMovemontSpeed(const ElevatorItem& item, int level);
  // Ore per second that the elevator lifts; the deeper the mine, the less.
  [[nodiscard]] static BigNumber GetExtraction(const ElevatorItem& item, int level, MineType mineType);

  [[nodiscard]] static BigNumber GetLoad(const ElevatorItem& item) { return GetLoad(item, item.level); }
  [[nodiscard]] static BigNumber GetLoadingSpeed(const ElevatorItem& item) {
    return GetLoadingSpeed(item, item.level);
  }
  [[nodiscard]] static float GetMovemontSpeed(const ElevatorItem& item) {
    return GetMovemontSpeed(item, item.level);
  }
  [[nodiscard]] static BigNumber GetExtraction(const ElevatorItem& item, MineType mineType) {
    return GetExtraction(item, item.level, mineType);
  }
};

}  // namespace lw
