/*
 * Turns ids, categories and amounts into the sprites, texts and records that panels show. The
 * lookups go through the hub and the manager singletons and keep no state here. The only counter
 * is in FrameInterval, and it advances only when its owner calls Due.
 */
#include "shelter/panels/widgets.h"

#include <fmt/format.h>

#include <algorithm>

#include "shelter/application_manager.h"
#include "shelter/framework/action_event_dispatcher.h"
#include "shelter/framework/application_language.h"
#include "shelter/framework/resource_manager.h"
#include "shelter/store/store_house.h"
#include "shelter/world/role.h"
#include "shelter/world/role_manager.h"

namespace lw::shelter {

void Show(const Component& widget, bool shown) { widget.object().SetActive(shown); }

Sprite NamedSprite(std::string_view name) { return ResourceManager::Instance()->GetSprite(name); }

Sprite ObjSprite(int objID) { return ResourceManager::Instance()->GetObj(objID); }

Sprite FloorPicture(FloorCate cate) { return NamedSprite(fmt::format("emblem_{}", NameOf(cate))); }

Sprite QualityPlate(int objID) {
  // Quality::All takes the white plate instead of one named after itself.
  const Quality quality = StoreHouse::Instance().JudegeObjQuality(objID);
  return NamedSprite(fmt::format("quality_{}", NameOf(quality == Quality::All ? Quality::White : quality)));
}

std::string FloorText(const S_FloorData& floor) {
  return fmt::format("{} ({})", Hub().GetFloorName(floor.mCate),
                     ApplicationLanguage::Text_FloorDes(floor.FloorIndex));
}

std::string DurationText(float seconds) { return WholeDefine::sec_to_hms(TruncateToInt(seconds)); }

std::string AttackText(float least, float most) { return fmt::format("{} ~ {}", least, most); }

std::string AttackText(const EquipData::WeaponNode& weapon) {
  // An attack of 20 with a range of 5 reads "15 ~ 25".
  return fmt::format("{} ~ {}", weapon.attack - weapon.atkRange, weapon.attack + weapon.atkRange);
}

float BarShare(int amount, int capacity) {
  if (amount <= 0) return 0;
  // 30 of 40 gives 0.75 and 50 of 40 gives 1. A capacity of 0 also ends in the first branch, so
  // there is no division by zero.
  return amount >= capacity ? 1 : static_cast<float>(amount) / static_cast<float>(capacity);
}

const std::shared_ptr<S_FloorData>& FloorRecord(int floorIndex) {
  // A negative index becomes a huge unsigned one, so `at` rejects it just like an index past the
  // end.
  return Hub().shelterData.l_floorData.at(static_cast<std::size_t>(floorIndex));
}

std::vector<std::pair<ObjectID, int>> HeldObjects(ObjCate cate) {
  const StoreHouse& store = StoreHouse::Instance();
  const ObjCounts counts = store.GetObj(cate);
  std::vector<std::pair<ObjectID, int>> held(counts.begin(), counts.end());
  // Being stable, the sort leaves objects of equal quality in the order in which the store listed
  // them.
  std::ranges::stable_sort(held, std::greater(),
                           [&store](const auto& each) { return store.JudegeObjQuality(each.first.oID); });
  return held;
}

Role* FindRole(ObjectID id) {
  const Object* figure = RoleManager::Instance()->GetRole(id);
  return figure ? figure->Get<Role>() : nullptr;
}

void PostCapacityChange() {
  for (const ObjCate cate : {ObjCate::Elec, ObjCate::Foods, ObjCate::Water, ObjCate::Person}) {
    PostActionEvent(ActionID::data_general_capacity, cate);
  }
}

bool FrameInterval::Due() {
  const bool due = interval >= maxInterval;
  // With a `maxInterval` of 10, ten calls return false while the counter climbs from 0 to 10; the
  // eleventh returns true and starts again at 0.
  interval = due ? 0 : interval + 1;
  return due;
}

void TabStrip::Choose(const Button& tab) const {
  for (Button* button : object().GetAllInChildren<Button>()) {
    // Buttons are compared by address, so `tab` has to be one of those below this object;
    // otherwise all of them get the other face.
    button->face->SetSprite(button == &tab ? chosenFace : otherFace);
  }
}

}  // namespace lw::shelter
