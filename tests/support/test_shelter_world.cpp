/*
 * Starts the shelter world with a given number of floors reached, and supplies recruits with known
 * traits.
 */
#include "support/test_shelter_world.h"

#include <stdexcept>

#include "scenes/shelter/shelter_scene.h"
#include "shelter/save/player_data.h"

namespace lw::test {

using namespace shelter;

TestShelterWorld::TestShelterWorld(int floorsReached) : TestShelterWorld(floorsReached, BuildShelterWorld) {}

TestShelterWorld::TestShelterWorld(int floorsReached, SceneBuilder scene) {
  // Saved before the scene starts, so that the scene finds it while loading.
  PlayerData::Save(PlayerData::KeycurFloor, floorsReached);
  StartScene(std::move(scene));
}

Role& TestShelterWorld::Recruit() {
  Role& recruit = *roles().CreateRandomRole()->Get<Role>();
  // A default node replaces the random extras and slots; the base values are then worked out again
  // from the plain ones.
  const S_RoleDataNode plain;
  recruit.localData->extraDataNodes = plain.extraDataNodes;
  recruit.localData->arr_slot = plain.arr_slot;
  recruit.localData->level = 1;
  recruit.ResetBase();
  recruit.ReCalInfo();
  return recruit;
}

Role& TestShelterWorld::Staff(int floorIndex) {
  Role& worker = Recruit();
  // Both the floor's record and the floor in the scene must learn of the worker.
  record(floorIndex).ArrangeRole(worker.roleID);
  floor(floorIndex).SetRole(worker.roleID, worker.object(), true);
  return worker;
}

float TestShelterWorld::TimeUntil(const std::function<bool()>& condition) {
  constexpr int kPatience = 600 * 60;
  for (int frames = 0; frames < kPatience; ++frames) {
    // Checked before stepping: a condition that already holds gives 0, one that needs 30 frames
    // 0.5.
    if (condition()) return static_cast<float>(frames) * kFrame;
    Step();
  }
  throw std::runtime_error("the condition never came true");
}

}  // namespace lw::test
