/*
 * Sends a chosen survivor to a floor picked from a list. Init stores the survivor's ID and opens
 * the panel; a tap on a row passes its floor record to Choose, which moves the survivor in or
 * swaps them with someone there. The FloorManager's answer is shown as a notice, and usually the
 * panel then closes. Move and Replace put all their questions before the first change, so a
 * refusal leaves everybody where they were.
 */
#include "shelter/panels/select_floor_view.h"

#include "engine/platform/random.h"
#include "shelter/application_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/panels/widgets.h"
#include "shelter/store/store_house.h"
#include "shelter/world/floor_manager.h"
#include "shelter/world/role.h"
#include "shelter/world/role_manager.h"

namespace lw::shelter {
namespace {

using Texts = ApplicationLanguage;
using enum ErrDefine;

// With so many on a floor, a newcomer takes the place of one of them.
constexpr int kPlaces = 2;
constexpr float kNoPlacesAlpha = 0.45F;
constexpr int kNoFloor = S_RoleDataNode::kNoFloor;

// Each move asks first whether it can be made, so that nobody leaves a floor for a ride that is refused.

ErrDefine Move(ObjectID mover, int from, int to) {
  FloorManager& floors = *FloorManager::Instance();
  if (const ErrDefine refusal = floors.JudgeGotoFloor(to, mover); refusal != NONE) return refusal;
  // A survivor without a floor has none to leave.
  if (from != kNoFloor) floors.LeaveFloor(mover, from);
  return floors.GotoFloor(from, to, mover);
}

// Swaps two survivors: the mover goes to `to`, and the occupant takes the mover's old place in
// `from`. If the mover had no floor, the occupant ends up idle without one.
ErrDefine Replace(ObjectID mover, int from, ObjectID occupant, int to) {
  FloorManager& floors = *FloorManager::Instance();
  ErrDefine refusal = floors.JudgeRoleCanLeave(mover, occupant);
  if (refusal == NONE) refusal = floors.JudgeGotoFloor(to, mover, 1);
  // The occupant's way back is checked as well, but only if there is a floor to send them to.
  if (refusal == NONE && from != kNoFloor) refusal = floors.JudgeGotoFloor(from, occupant, 1);
  if (refusal != NONE) return refusal;

  // Both leave before either enters, so that each finds the other's place vacated.
  if (from != kNoFloor) floors.LeaveFloor(mover, from);
  floors.LeaveFloor(occupant, to);
  floors.GotoFloor(from, to, mover);
  if (from != kNoFloor) return floors.GotoFloor(to, from, occupant);
  if (Role* displaced = FindRole(occupant)) displaced->SetState(RoleState::Idle, true);
  return NONE;
}

}  // namespace

void SelectFloorView::Init(ObjectID _id) {
  roleID = _id;
  EnableHud();
}

void SelectFloorView::DisableHud() {
  // Done here rather than in Choose, so that the selection is dropped however the panel is closed
  // through this method.
  RoleManager::Instance()->SelectRole(nullptr);
  ModalPanel::DisableHud();
}

void SelectFloorView::Choose(const S_FloorData& floor) {
  const auto record = roleID ? Hub().s_roleData.GetRole(*roleID) : nullptr;
  // No survivor chosen, no record for the ID, or a locked floor: the tap is ignored without a
  // notice.
  if (!record || floor.state == FloorState::Locked) return;
  const int from = record->indexRoleInFloor;
  const int to = floor.FloorIndex;
  // Must come before the crew is looked at, or a survivor on a full floor could be picked to
  // replace themselves. The panel stays open for another choice.
  if (from == to) return Hub().AlertNotice(Err_InSameFloor);

  // With one at work there the newcomer simply joins; with two, one of them is drawn at random to
  // make way.
  const int crew = static_cast<int>(floor.l_role.size());
  const ErrDefine answer =
      crew < kPlaces ? Move(*roleID, from, to) : Replace(*roleID, from, GameRandom().OneOf(floor.l_role), to);
  Hub().AlertNotice(answer);
  // The ride will be over in a moment, so the player may as well try again from here.
  if (answer != Err_RoleStateInElevator) DisableHud();
}

void UI_SelectFloorView::RefreshLanguage() {
  const std::optional<ObjectID> id = SelectFloorView::Instance()->roleID;
  if (const auto record = id ? Hub().s_roleData.GetRole(*id) : nullptr) {
    t_name->SetText(record->roleName);
    t_level->SetText(Texts::Text_LevelDes(record->level));
    img_avatar->SetSprite(ObjSprite(id->oID));
    img_quality->SetSprite(QualityPlate(id->oID));
  }
  // Floors count from 0, so a current floor of 4 needs five rows, 0 to 4.
  list->ShowRows(StoreHouse::Instance().GetObj(StoreHouse::ID_CurFloor) + 1);
}

void FloorScrollCell::OnCreate() {
  BaseScrollCell::OnCreate();
  btn_Cell->Calls(*this, [this] {
    // Empty until the cell has first been filled.
    if (floorData) SelectFloorView::Instance()->Choose(*floorData);
  });
}

void FloorScrollCell::PrivateDataCallBack(const std::any& row) {
  // The row number serves directly as the floor's index.
  floorData = FloorRecord(std::any_cast<int>(row));
  const FloorCate kind = floorData->mCate;
  t_floorName->SetText(FloorText(*floorData));
  t_level->SetText(Texts::Text_LevelDes(floorData->Level));
  img_floor->SetSprite(FloorPicture(kind));
  // Set before the lines below, since the fade and ShowPlace both read from this note whether the
  // floor has places.
  noPlacesNote->SetActive(Hub().GetFloorData(kind) == nullptr);
  Show(*t_level, IsProductionFloor(kind));
  fade->alpha = noPlacesNote->activeSelf() ? kNoPlacesAlpha : 1;
  ShowPlace(0, *btn_pos1, *t_replace1, *t_roleName1);
  ShowPlace(1, *btn_pos2, *t_replace2, *t_roleName2);
}

void FloorScrollCell::ShowPlace(std::size_t place, Button& picture, Text& replace, Text& name) const {
  const std::vector<ObjectID>& crew = floorData->l_role;
  // A place beyond the crew has no record: with one at work, place 1 shows the empty icon and
  // hides both its texts.
  const auto record = place < crew.size() ? Hub().s_roleData.GetRole(crew[place]) : nullptr;
  picture.face->SetSprite(record ? ObjSprite(record->roleID.oID) : NamedSprite("icon_none"));
  Show(picture, !noPlacesNote->activeSelf());
  Show(replace, record != nullptr);
  Show(name, record != nullptr);
  if (record) name.SetText(record->roleName);
}

}  // namespace lw::shelter
