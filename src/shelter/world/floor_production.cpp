// The production cycle of a floor: its time, its countdown and its harvest.
#include <array>

#include "shelter/application_manager.h"
#include "shelter/buff_manager.h"
#include "shelter/framework/action_event_dispatcher.h"
#include "shelter/store/storage.h"
#include "shelter/world/floor.h"
#include "shelter/world/panel_calls.h"

namespace lw::shelter {
namespace {

// Ties a kind of floor to the buff group and the survivors' skill that change its production time.
struct Speed {
  FloorCate floor;
  BuffAmountCate group;
  BuffCate skill;
};

constexpr std::array<Speed, 5> kSpeeds{{
    {FloorCate::WaterProduct, BuffAmountCate::WaterProductSpeed, BuffCate::Base_WaterProductSpeed},
    {FloorCate::FoodProduct, BuffAmountCate::FoodProductSpeed, BuffCate::Base_FoodProductSpeed},
    {FloorCate::ElecProduct, BuffAmountCate::ElecProductSpeed, BuffCate::Base_ElecProductSpeed},
    {FloorCate::MedicalResearch, BuffAmountCate::EmergencySpeed, BuffCate::Base_EmergencySpeed},
    {FloorCate::WeaponFactory, BuffAmountCate::ForgeSpeed, BuffCate::Base_ForgeSpeed},
}};

}  // namespace

// The base time must be set before RescaleCountdown, which derives the buffed time from it. A kind
// without data keeps the earlier base values, and a locked floor stops before its countdown and
// signs are touched.
void Floor::SetData(std::shared_ptr<S_FloorData> record) {
  nodeData = std::move(record);
  mCate = nodeData->mCate;
  mQuality = nodeData->mQuality;
  if (const FloorData* data = Hub().GetFloorData(mCate)) {
    baseProductTime = BaseTime();
    baseProductData = data->resultData.GetProduct(nodeData->Level);
    productCate = data->productCate;
  }
  if (nodeData->state == FloorState::Locked) return;
  RescaleCountdown();
  RefreshModelData();
}

int Floor::BaseTime() const { return Hub().GetFloorData(mCate)->resultData.productTime; }

int Floor::BuffedTime() const {
  const auto* speed = std::ranges::find(kSpeeds, mCate, &Speed::floor);
  // A kind outside the table keeps its current maximum, which is 0 unless something else has set
  // it.
  if (speed == kSpeeds.end()) return curMaxTime;
  return TruncateToInt(
      BuffManager::Instance()->GetBuff(speed->group, baseProductTime, GetRoleBaseBuff(speed->skill)));
}

// With 40 of 100 seconds left, a new maximum of 50 leaves 20. A spent countdown starts again at
// the full time.
void Floor::RescaleCountdown() {
  preMaxTime = std::exchange(curMaxTime, BuffedTime());
  // On the first computation there is no earlier maximum, so the saved countdown stays as it is.
  if (preMaxTime == 0) preMaxTime = curMaxTime;
  float& left = nodeData->productTime;
  if (!(left > 0) || curMaxTime <= 0) {
    left = static_cast<float>(std::max(curMaxTime, 0));
  } else if (preMaxTime != curMaxTime) {
    left = left * static_cast<float>(curMaxTime) / static_cast<float>(preMaxTime);
  }
}

double Floor::GetRoleBaseBuff(BuffCate cate) const {
  const ApplicationManager& hub = Hub();
  double bonus = 0;
  // Goes by the record's crew, so a survivor on the way here already adds its bonus.
  for (const ObjectID id : nodeData->l_role) {
    const auto role = hub.s_roleData.GetRole(id);
    if (!role) continue;
    bonus += hub.roleExtraData.GetBaseValue(cate, role->PracticeLevel(cate));
    if (const auto* armor = hub.equipData.GetEquip(role->arr_slot[S_RoleDataNode::kArmorSlot].ObjID)) {
      bonus += armor->GetBuffValue(cate);
    }
  }
  return bonus;
}

void Floor::OnFrame() {
  if (dic_role.empty() || (nodeData->state != FloorState::Work && nodeData->state != FloorState::Battle))
    return;
  DecreaseTime();
  // In the same frame, or a save or a recomputation in between would start the spent countdown afresh.
  if (nodeData->productTime > 0) return;
  nodeData->productTime = 0;
  HarvestEffect();
}

void Floor::DecreaseTime() { nodeData->productTime -= DeltaTime(); }

void Floor::HarvestEffect() {
  nodeData->state = FloorState::Harvest;
  nodeData->productValue = baseProductData;
  RefreshModelData();
}

void Floor::HarvestCallback() {
  if (IsProductionFloor(mCate)) {
    // The state changes at the tap, so a second tap while the icons fly finds no harvest; the
    // store is credited later, in OnCompleteAddRes.
    nodeData->state = dic_role.empty() ? FloorState::Idle : FloorState::Work;
    nodeData->productTime = static_cast<float>(curMaxTime);
    FlyHarvest(productCate, *trans_effectBegin, Callback<>(*this, &Floor::OnCompleteAddRes));
  }
  PostRefresh();
}

void Floor::OnCompleteAddRes() {
  StoreHouse& store = StoreHouse::Instance();
  const Storage* storage = StorageOf(productCate);
  // The stock is tested before the yield is added: at 95 of 100 a yield of 10 still goes to
  // AddObj, at 100 it is dropped.
  if (storage && store.GetObj(FixedID(productCate)) < store.GetObj(storage->total)) {
    store.AddObj(FixedID(productCate), baseProductData);
  }
  PostActionEvent(ActionID::ui_general_capacity, productCate);
}

// The event reaches FloorManager, which calls RefreshModelData on the floor with this index.
void Floor::PostRefresh() const { PostActionEvent(ActionID::RefreshFloorModelData, nodeData->FloorIndex); }

}  // namespace lw::shelter
