#include "shelter/application_manager.h"

#include <stdexcept>

#include "engine/platform/preferences.h"
#include "engine/scene/frame_time.h"
#include "shelter/buff_manager.h"
#include "shelter/framework/action_event_dispatcher.h"
#include "shelter/framework/application_language.h"
#include "shelter/framework/message_manager.h"
#include "shelter/store/storage.h"

namespace lw::shelter {
namespace {

using Texts = ApplicationLanguage;

// With more free recruits than this in hand, the radio tower does not cool down.
constexpr int kMostFreeRecruits = 5;

struct Resource {
  ObjCate cate;
  DisplayText name;
  std::size_t icon;
};

constexpr std::array kResources{Resource{ObjCate::Coin, Texts::Text_ResourceCoins, 1},
                                Resource{ObjCate::Foods, Texts::Text_ResourceFood, 2},
                                Resource{ObjCate::Water, Texts::Text_ResourceWater, 3},
                                Resource{ObjCate::Elec, Texts::Text_ResourceElec, 4},
                                Resource{ObjCate::Person, Texts::Text_ResourcePerson, 5}};

void SetTotal(ObjectID total, double value) {
  StoreHouse& store = StoreHouse::Instance();
  store.AddObj(total, TruncateToInt(value) - store.GetObj(total));
}

DisplayText NoticeOf(ErrDefine code) {
  switch (code) {
    case ErrDefine::Err_MaxCount: return Texts::Text_Err_MaxCount;
    case ErrDefine::Err_MinCount: return Texts::Text_Err_MinCount;
    case ErrDefine::Err_ValueNotMarchCate: return Texts::Text_Err_ValueNotMarchCate;
    case ErrDefine::Err_NotEnough: return Texts::Text_NotEnoughResource;
    case ErrDefine::Err_Value: return Texts::Text_Err_Value;
    case ErrDefine::Err_FloorState: return Texts::Text_Err_FloorState;
    case ErrDefine::Err_InSameFloor: return Texts::Text_Err_InSameFloor;
    default: return Texts::Text_Err_SomethingErr;
  }
}

}  // namespace

ApplicationManager& Hub() {
  ApplicationManager* hub = ApplicationManager::Instance();
  if (!hub) throw std::logic_error("the scene has no shelter hub");
  return *hub;
}

std::string ApplicationManager::GetFloorName(FloorCate cate) const {
  switch (cate) {
    case FloorCate::WaterProduct: return Texts::Text_WaterProductName();
    case FloorCate::FoodProduct: return Texts::Text_FoodProductName();
    case FloorCate::ElecProduct: return Texts::Text_ElecProductName();
    case FloorCate::RadioTower: return Texts::Text_RadioTowerName();
    case FloorCate::WeaponFactory: return Texts::Text_WeaponFactoryName();
    case FloorCate::MedicalResearch: return Texts::Text_MedicalResearchName();
    default: return "";
  }
}

std::string ApplicationManager::GetResName(ObjCate cate) const {
  const auto resource = std::ranges::find(kResources, cate, &Resource::cate);
  return resource == kResources.end() ? "" : resource->name();
}

Sprite ApplicationManager::GetResIcon(ObjCate cate) const {
  const auto resource = std::ranges::find(kResources, cate, &Resource::cate);
  return resIcons[resource == kResources.end() ? 0 : resource->icon];
}

void ApplicationManager::AlertNotice(std::string_view text) const { ShowMessage(text); }

void ApplicationManager::AlertNotice(ErrDefine code) const {
  if (code != ErrDefine::NONE) AlertNotice(NoticeOf(code)());
}

void ApplicationManager::SetDialog(IDialog& dialog) {
  if (IDialog* open = OpenDialog()) open->DisableHud();
  _IDialog = dynamic_cast<Component&>(dialog);
  IsDialogEnable = true;
}

void ApplicationManager::UnSetDialog(IDialog& dialog) {
  if (OpenDialog() == &dialog) _IDialog = nullptr;
  IsDialogEnable = false;
}

void ApplicationManager::AmmountResourceCapacity(ObjCate cate) {
  if (cate == ObjCate::Person) SetTotal(StoreHouse::ID_TotalPerson, FloorTotal(cate));
  if (const Storage* storage = StorageOf(cate)) {
    SetTotal(storage->total, BuffManager::Instance()->GetBuff(storage->buffs, FloorTotal(cate), 0));
  }
  PostActionEvent(ActionID::ui_general_capacity, cate);
}

// What the open production floors hold of a resource, or of persons, before buffs.
float ApplicationManager::FloorTotal(ObjCate cate) const {
  float total = 0;
  for (const auto& floor : shelterData.l_floorData) {
    if (floor->state == FloorState::Locked || !IsProductionFloor(floor->mCate)) continue;
    const FloorData& kind = *GetFloorData(floor->mCate);
    if (cate == ObjCate::Person) {
      total += static_cast<float>(kind.PersonCapacity(floor->Level));
    } else if (cate == kind.productCate) {
      total += kind.resultData.Growth(floor->Level) * static_cast<float>(kind.resultData.capacity);
    }
  }
  return total;
}

void ApplicationManager::OnFrame() {
  S_RadioTower& radio = s_radioData;
  if (radio.isFree || radio.freeCount > kMostFreeRecruits) return;
  // A cool-down that is already over, as a damaged save may leave it, frees the tower too.
  if (radio.CDTime > 0) radio.CDTime = std::max(radio.CDTime - DeltaTime(), 0.0F);
  if (radio.CDTime > 0) return;
  radio.CDTime = 0;
  radio.isFree = true;
}

void ApplicationManager::ClearPlayerData() { Prefs().DeleteAll(); }

}  // namespace lw::shelter
