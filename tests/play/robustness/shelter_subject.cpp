/*
 * Ties the shelter game to the robustness tests, through the functions gathered in kShelterGame at
 * the end. Enrich builds the save of a long-time player by driving the game's own managers.
 * CountAmounts flattens the game's state into named numbers, so that two moments can be compared
 * key by key. Panels and IsHome tell what is open. They all read the managers of the running game.
 */
#include "play/robustness/subject.h"
#include "shelter/application_manager.h"
#include "shelter/buff_manager.h"
#include "shelter/panels/base_ui_manager.h"
#include "shelter/save/player_data.h"
#include "shelter/store/store_house.h"
#include "shelter/world/floor.h"
#include "shelter/world/floor_manager.h"
#include "shelter/world/forge_floor.h"
#include "shelter/world/role.h"
#include "shelter/world/role_manager.h"

namespace lw::test {
namespace {

using namespace shelter;

constexpr int kPowerPlant = 1, kWorkshop = 4;

// The crew is kept in two places, the saved node data and the floor in the scene, so both are told
// of the new survivor.
void Staff(int floorIndex) {
  Role& worker = *RoleManager::Instance()->CreateRandomRole()->Get<Role>();
  Floor& floor = FloorManager::Instance()->FloorAt(floorIndex);
  floor.nodeData->ArrangeRole(worker.roleID);
  floor.SetRole(worker.roleID, worker.object(), true);
}

// Every save file has something in it, and the radio, a buff and the floors are counting down.
void Enrich(GameDriver& game) {
  game.Reopen();
  // Saved between Reopen and Start, so that the game that starts finds its floors and stocks
  // already there. The code below relies on the floor with index 4.
  PlayerData::Save(PlayerData::KeycurFloor, kWorkshop);
  for (const auto stock : {PlayerData::KeyFoods, PlayerData::KeyWaters, PlayerData::KeyEleces})
    PlayerData::Save(stock, 50'000.0);
  game.Start();

  // Two survivors go to floor 1, one to floor 2 and one to floor 4. The next line makes two more
  // who get no work.
  for (const int floor : {kPowerPlant, kPowerPlant, kPowerPlant + 1, kWorkshop}) Staff(floor);
  for (int waiting = 0; waiting < 2; ++waiting) RoleManager::Instance()->CreateRandomRole();
  for (const int equipment : {2001000, 2002000, 2011000}) StoreHouse::Instance().AddMany(equipment, 2);
  for (const int material : {2030000, 2030001, 2030002}) StoreHouse::Instance().AddMany(material, 100);
  for (const int drawing : {2031000, 2031001, 2033004}) StoreHouse::Instance().AddMany(drawing, 5);
  // The cast to a reference throws if the floor at this index is no ForgeFloor.
  dynamic_cast<ForgeFloor&>(FloorManager::Instance()->FloorAt(kWorkshop)).ForgeWeapon(2005000);
  BuffManager::Instance()->BeginBuff(BuffCate::AD_WaterProductSpeed);
  game.Wait(1);
}

Amounts CountAmounts() {
  Amounts amounts;
  const StoreHouse& store = StoreHouse::Instance();
  for (const auto& [kind, shelf] : store.GetAllObj()) {
    for (const auto& [id, entity] : shelf) {
      // A buff that runs out takes its share of a capacity along.
      const bool capacity = id == StoreHouse::ID_TotalWaterCapacity ||
                            id == StoreHouse::ID_TotalFoodCapacity || id == StoreHouse::ID_TotalElecCapacity;
      // Asked for by oID alone, so things that differ only in pID share one entry.
      amounts[fmt::format("object {}", id.oID)] = {1.0 * store.GetObj(ObjectID(0, id.oID)), !capacity};
    }
  }
  for (const auto& floor : Hub().shelterData.l_floorData) {
    const std::string name = fmt::format("floor {}", floor->FloorIndex);
    // Setting only the value leaves `lasting` true. The entries given as a pair with false, such
    // as seconds, harvest and health, may shrink over a restart.
    amounts[name + " level"].value = floor->Level;
    amounts[name + " crew"].value = static_cast<double>(floor->l_role.size());
    amounts[name + " seconds"] = {floor->productTime, false};
    amounts[name + " harvest"] = {1.0 * floor->productValue, false};
  }
  for (const auto& role : Hub().s_roleData.l_roleData) {
    const std::string name = fmt::format("survivor {}", role->roleID.pID);
    amounts[name + " level"].value = role->level;
    amounts[name + " experience"].value = role->exp;
    amounts[name + " health"] = {1.0 * role->curHP, false};
    for (const S_SlotData& slot : role->arr_slot)
      amounts[fmt::format("{} slot {}", name, static_cast<int>(slot.slotCate))].value = slot.ObjID;
  }
  for (const auto& job : Hub().s_forgeData.s_ForgeNodes)
    amounts[fmt::format("job of floor {}", job->floorIndex)].value = job->objID;
  for (const S_BuffNode& buff : Hub().s_BuffData.buffData)
    amounts[fmt::format("buff {}", static_cast<int>(buff.cate))] = {buff.time, false};
  amounts["radio seconds"] = {Hub().s_radioData.CDTime, false};
  return amounts;
}

std::map<std::string, bool> Panels() {
  std::map<std::string, bool> panels;
  for (const auto& panel : BaseUICanvas::Instance()->object().Find("panels")->children()) {
    // Children without a BaseUIManager are no panels and are left out.
    if (const auto* view = panel->Get<BaseUIManager>()) panels[panel->name()] = view->isEnable;
  }
  panels.erase("emergencyPanel");  // Nothing in the game opens it.
  return panels;
}

bool IsHome(GameDriver& game) { return !Hub().IsDialogEnable && game.CanTap("btn_role"); }

}  // namespace

// Filled by position, so the order must stay that of the members of Subject.
const Subject kShelterGame{"Shelter", "Shelter", Enrich, CountAmounts, Panels, IsHome};

}  // namespace lw::test
