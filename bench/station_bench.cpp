/*
 * Times the count of the levels that an elevator can rise from level 1, with the game's data set
 * up once before the loop.
 */
#include <benchmark/benchmark.h>

#include "data/config/l_elevator_manager.h"
#include "data/state/elevator_data_mgr.h"
#include "data/state/warehouse_data_mgr.h"
#include "support/test_game_data.h"

namespace lw {
namespace {

// The longest count there is: from level 1 to the cap.
void GetMaxLevel(benchmark::State& state) {
  const test::TestGameData game;
  // Money would otherwise end the count before the cap does.
  ZGameDataMgr::_warehouseDataMgr().PlusGameCoin(BigNumber(1e100));
  const auto elevator = ZGameDataMgr::_elevatorDataMgr().GetElevatorByID(MineType::Gold);
  int levels = 0;
  for (auto _ : state) {
    levels = LElevatorManager::GetMaxLevel(*elevator, 1);
    benchmark::DoNotOptimize(levels);
  }
  state.counters["levels"] = levels;
}
BENCHMARK(GetMaxLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw
