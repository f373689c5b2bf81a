/*
 * Walks the records once and overwrites bad values in place, logging each change under its file's
 * name. Floors and survivors are changed through their shared pointers. Slots are judged by what
 * the store house says of the object, so `StoreHouse::Instance()` must be usable before
 * `RepairValues` runs.
 */
#include "shelter/save/save_repairs.h"

#include "engine/platform/log.h"
#include "shelter/config/store_setting.h"
#include "shelter/save/player_data.h"
#include "shelter/store/store_house.h"

namespace lw::shelter {
namespace {

template <class T>
void RaiseToZero(T& value, std::string_view what, std::string_view file) {
  // A float NaN also fails this comparison and becomes 0.
  if (value >= 0) return;
  LogError("{}.xml gives {} as {}; taking 0", file, what, value);
  value = 0;
}

void RepairSlot(S_SlotData& slot) {
  if (slot.ObjID == 0) return;
  const StoreHouse& store = StoreHouse::Instance();
  // An object kept singly may have a count of 0 or 1, so a count of 2 empties the slot.
  const int most = store.IsKeptSingly(slot.ObjID) ? 1 : StoreSetting::kUnlimited;
  if (store.JudgeObjCate(slot.ObjID) == slot.slotCate && slot.ObjCount >= 0 && slot.ObjCount <= most) return;
  LogError("{}.xml puts {} of object {} into a slot that cannot hold that; emptied it",
           PlayerData::roleDataPath, slot.ObjCount, slot.ObjID);
  // Keeps the category, while the id and the count return to 0.
  slot = {slot.slotCate};
}

}  // namespace

void RepairValues(SaveRecords& records) {
  for (const auto& floor : records.shelterData.l_floorData) {
    RaiseToZero(floor->productTime, "a floor's time", PlayerData::shelterDataPath);
    RaiseToZero(floor->productValue, "a harvest", PlayerData::shelterDataPath);
  }
  for (const auto& role : records.s_roleData.l_roleData) {
    RaiseToZero(role->exp, "a survivor's experience", PlayerData::roleDataPath);
    RaiseToZero(role->curHP, "a survivor's health", PlayerData::roleDataPath);
    for (S_SlotData& slot : role->arr_slot) RepairSlot(slot);
  }
  RaiseToZero(records.s_radioData.CDTime, "the cool-down", PlayerData::radioDataPath);
}

}  // namespace lw::shelter
