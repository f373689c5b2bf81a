// The shelter's real world without its panels, with short cuts to a staffed bunker.
#pragma once

#include <functional>

#include "shelter/world/floor.h"
#include "shelter/world/floor_manager.h"
#include "shelter/world/role.h"
#include "shelter/world/role_manager.h"
#include "support/test_shelter.h"

namespace lw::test {

class TestShelterWorld : public TestShelter {
 public:
  // What the shipped tables put on the first floors.
  static constexpr int kRadio = 0, kPower = 1, kWater = 2, kFood = 3, kWorkshop = 4;

  explicit TestShelterWorld(int floorsReached = kWorkshop);
  // With a scene that holds more than the world.
  TestShelterWorld(int floorsReached, SceneBuilder scene);

  shelter::FloorManager& floors() const { return *shelter::FloorManager::Instance(); }
  shelter::RoleManager& roles() const { return *shelter::RoleManager::Instance(); }
  shelter::Floor& floor(int index) const { return floors().FloorAt(index); }
  shelter::S_FloorData& record(int index) const { return *floor(index).nodeData; }
  shelter::Role& role(shelter::ObjectID id) const { return *roles().GetRole(id)->Get<shelter::Role>(); }

  // A recruit without skills or equipment, waiting at the door.
  shelter::Role& Recruit();
  // The same, standing on a floor at once.
  shelter::Role& Staff(int floorIndex);
  // The seconds until the condition holds. Throws when it does not within ten minutes.
  float TimeUntil(const std::function<bool()>& condition);
};

}  // namespace lw::test
