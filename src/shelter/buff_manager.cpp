/*
 * Starts, times and applies buffs, working directly on the hub's list of running ones. BeginBuff
 * adds or extends an entry and OnFrame counts entries down and removes one that has run out; both
 * then call RefreshGameData, so that figures depending on the buff are worked out again. GetBuff
 * asks NeedBuff which buffs of a group count at the moment.
 */
#include "shelter/buff_manager.h"

#include "engine/scene/frame_time.h"
#include "shelter/application_manager.h"
#include "shelter/store/storage.h"
#include "shelter/world/floor_manager.h"
#include "shelter/world/role_manager.h"

namespace lw::shelter {
namespace {

bool Multiplies(BuffAmountCate group) {
  using enum BuffAmountCate;
  return group == WaterProductCapacity || group == FoodProductCapacity || group == ElecProductCapacity ||
         group == AmmountAttack || group == AmmountHP;
}

}  // namespace

void BuffManager::BeginBuff(BuffCate cate) {
  const BuffNode& buff = Hub().buffData.GetBuff(cate);
  if (S_BuffNode* running = Hub().s_BuffData.GetBuffData(cate)) {
    running->Add(buff);
  } else {
    Hub().s_BuffData.buffData.emplace_back().Init(buff);
  }
  RefreshGameData(cate);
}

bool BuffManager::NeedBuff(BuffCate cate) const {
  // An infinite buff counts without ever having been started or listed.
  if (Hub().buffData.GetBuff(cate).timeKind == BuffTimeKind::Infinite) return true;
  const S_BuffNode* running = Hub().s_BuffData.GetBuffData(cate);
  return running && running->time > 0;
}

double BuffManager::GetBuff(BuffAmountCate group, double x, double addScale) const {
  const BuffData& table = Hub().buffData;
  const BuffAmmountNode* members = table.GetAmmountNode(group);
  // A group missing from the table leaves `x` as it is, and `addScale` is ignored too.
  if (!members) return x;
  double strength = 0;
  for (const BuffCate cate : members->buffCates) {
    if (NeedBuff(cate)) strength += table.GetBuff(cate).num;
  }
  // Strengths add up before they scale: buffs of 0.5 and 0.25 with an `addScale` of 0.25 give 2,
  // so a cost of 100 drops to 50 while an attack of 100 rises to 200.
  const double scale = strength + addScale + 1;
  return Multiplies(group) ? x * scale : x / scale;
}

void BuffManager::RefreshGameData(BuffCate cate) {
  switch (Hub().buffData.GetBuff(cate).refreshCate) {
    case BuffRefreshCate::Role_Attack:
    case BuffRefreshCate::Role_HP:
      if (auto* roles = RoleManager::Instance()) roles->RefreshRoleData();
      break;
    case BuffRefreshCate::Floor_Speed:
      if (auto* floors = FloorManager::Instance()) floors->RefreshFloorData();
      break;
    case BuffRefreshCate::Floor_Capacity:
      for (const Storage& storage : kStorages) Hub().AmmountResourceCapacity(storage.cate);
      break;
    default: break;
  }
}

// At most one buff ends in a frame; those after it keep their time.
void BuffManager::OnFrame() {
  if (!clockRuns_) return;
  std::vector<S_BuffNode>& curList = Hub().s_BuffData.buffData;
  for (auto buff = curList.begin(); buff != curList.end(); ++buff) {
    buff->time -= kClockRate * DeltaTime();
    if (buff->time > 0) continue;
    // Copied first, because erasing destroys the entry. The refresh has to follow the erasure, or
    // it would still find the buff in the list.
    const BuffCate ended = buff->cate;
    curList.erase(buff);
    RefreshGameData(ended);
    return;
  }
}

}  // namespace lw::shelter
