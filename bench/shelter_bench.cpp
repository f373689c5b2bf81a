#include <benchmark/benchmark.h>

#include "scenes/shelter/shelter_scene.h"
#include "shelter/save/player_data.h"
#include "shelter/world/floor.h"
#include "shelter/world/floor_manager.h"
#include "shelter/world/role.h"
#include "shelter/world/role_manager.h"
#include "support/test_shelter.h"

namespace lw::shelter {
namespace {

constexpr int kSurvivors = 60;
constexpr int kSurvivorsOnAFloor = 2;

// The whole scene with every floor open and staffed. Those for whom there is no room wait at the door.
void StartFullShelter(test::TestShelter& game) {
  PlayerData::Save(PlayerData::KeycurFloor, FloorManager::MaxFloor - 1);
  game.StartScene(BuildShelter);
  for (int i = 0; i < kSurvivors; ++i) {
    const ObjectID id = RoleManager::Instance()->CreateRandomRole()->Get<Role>()->roleID;
    FloorManager::Instance()->GotoFloor(0, i / kSurvivorsOnAFloor, id);
  }
  game.Wait(70);
}

// Floors are kept at work, which costs more than a waiting harvest.
void RestartFinishedFloors() {
  for (const auto& record : Hub().shelterData.l_floorData) {
    if (record->state == FloorState::Harvest)
      FloorManager::Instance()->FloorAt(record->FloorIndex).TouchFloor();
  }
}

void FullShelterFrame(benchmark::State& state) {
  test::TestShelter game;
  StartFullShelter(game);
  for ([[maybe_unused]] auto iteration : state) {
    RestartFinishedFloors();
    game.Step();
  }
}
BENCHMARK(FullShelterFrame)->Unit(benchmark::kMicrosecond);

void DrawFullShelter(benchmark::State& state) {
  test::TestShelter game;
  StartFullShelter(game);
  DrawList list;
  for ([[maybe_unused]] auto iteration : state) {
    list.Clear();
    game.Draw(list);
  }
}
BENCHMARK(DrawFullShelter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw::shelter
