/*
 * Runs a weapon factory's one job on top of the countdown that the base floor provides. The job
 * sits in a node of the hub's forge save, and SetData joins it to the floor's record by floor
 * index, which is why starting and ending a job both finish by calling SetData again. Without a
 * job the staffing and countdown overrides do nothing.
 */
#include "shelter/world/forge_floor.h"

#include "shelter/application_manager.h"
#include "shelter/store/store_house.h"

namespace lw::shelter {

ErrDefine ForgeFloor::ForgeWeapon(int objID) {
  // SetData fetches a node only for a weapon factory's record, so the kind is checked before the
  // node is written to.
  if (mCate != FloorCate::WeaponFactory) return ErrDefine::Err_FloorCateError;
  if (Job() != 0) return ErrDefine::Err_ExistInForge;
  forgeNodeData->objID = objID;
  SetData(nodeData);
  if (nodeData->state == FloorState::Idle && !dic_role.empty()) ArrangeRoleState();
  return ErrDefine::NONE;
}

ErrDefine ForgeFloor::CancelForge() {
  const auto* recipe = Hub().forgeData.GetForgeInfo_ObjID(Job());
  if (recipe) {
    for (const glm::ivec2 material : recipe->materials)
      StoreHouse::Instance().AddMany(material.x, material.y);
  }
  // Runs without a recipe too, so a job that the forge data no longer knows is also cleared.
  EndJob();
  return recipe ? ErrDefine::NONE : ErrDefine::Err_NotInForge;
}

void ForgeFloor::SetData(std::shared_ptr<S_FloorData> record) {
  if (record->mCate == FloorCate::WeaponFactory)
    forgeNodeData = Hub().s_forgeData.GetForgeNode(record->FloorIndex);
  // The job is saved in another file than the floor, and may have been lost without it.
  const bool busy = record->state == FloorState::Work || record->state == FloorState::Harvest;
  if (busy && Job() == 0) record->state = FloorState::Idle;
  Floor::SetData(std::move(record));
}

int ForgeFloor::BaseTime() const {
  const auto* recipe = Hub().forgeData.GetForgeInfo_ObjID(Job());
  return recipe ? recipe->time : 0;
}

void ForgeFloor::ArrangeRoleState() {
  if (Job() != 0 && nodeData->productTime > 0) Floor::ArrangeRoleState();
}

void ForgeFloor::DecreaseTime() {
  if (Job() != 0) Floor::DecreaseTime();
}

void ForgeFloor::HarvestCallback() {
  // The object is stored before EndJob deletes the node that Job reads.
  if (Job() != 0) StoreHouse::Instance().AddMany(Job(), 1);
  EndJob();
  PostRefresh();
}

void ForgeFloor::EndJob() {
  Hub().s_forgeData.DelForgeNode(nodeData->FloorIndex);
  if (nodeData->state != FloorState::Locked) nodeData->state = FloorState::Idle;
  nodeData->productTime = 0;
  SetData(nodeData);
}

}  // namespace lw::shelter
