/*
 * Shows one survivor's record and handles the panel's buttons. `InitData` stores the shared record
 * and works out each skill's share of its top level before it calls `EnableHud`; the hud reads
 * both back through `Panel()`. An action event refreshes health and level alone, while
 * `RefreshLanguage` fills in the other parts too. Values such as maximum health and attack come
 * from the live `Role`, which may be absent.
 */
#include "shelter/panels/assignment_role_manager_view.h"

#include "shelter/application_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/panels/select_floor_view.h"
#include "shelter/panels/set_equip_view.h"
#include "shelter/panels/widgets.h"
#include "shelter/world/role.h"
#include "shelter/world/role_manager.h"

namespace lw::shelter {
namespace {

using Texts = ApplicationLanguage;

// Ties a skill to its place on the chart; the label is a function, called at each refresh rather
// than stored as text.
struct Axis {
  BuffCate skill;
  PolygonCate axis;
  DisplayText label;
};

constexpr std::array kAxes{
    Axis{BuffCate::Base_FoodProductSpeed, PolygonCate::Agriculture, Texts::Text_Name_Agriculture},
    Axis{BuffCate::Base_ElecProductSpeed, PolygonCate::Basicphysics, Texts::Text_Name_Basisphysics},
    Axis{BuffCate::Base_ForgeSpeed, PolygonCate::Forge, Texts::Text_Name_Forge},
    Axis{BuffCate::Base_Battle, PolygonCate::Battle, Texts::Text_Name_Battle},
    Axis{BuffCate::Base_EmergencySpeed, PolygonCate::Emergency, Texts::Text_Name_Emergency},
    Axis{BuffCate::Base_WaterProductSpeed, PolygonCate::WaterResource, Texts::Text_Name_WaterResource}};

// The panel has to exist, as the instance is not checked.
AssignmentRoleManagerView& Panel() { return *AssignmentRoleManagerView::Instance(); }

void ChooseEquipment(ObjCate cate, S_RoleDataNode::SlotIndex slot) {
  const S_RoleDataNode& record = *Panel()._localData;
  SetEquipView::Instance()->Init(record.roleID, cate, record.arr_slot[slot].ObjID);
}

// An object id of 0 marks an empty slot.
Sprite SlotSprite(const S_SlotData& slot, std::string_view whenEmpty) {
  return slot.ObjID == 0 ? NamedSprite(whenEmpty) : ObjSprite(slot.ObjID);
}

void ShowStock(Text& text, const S_SlotData& slot) {
  if (slot.ObjID != 0) text.SetText(Texts::Text_unlock_conditionDes(slot.ObjCount));
}

}  // namespace

void AssignmentRoleManagerView::OnCreate() {
  Singleton::OnCreate();
  HandleOnUIRefreshHPLvExp = {*_UI_AssignmentRoleManagerView, &UI_AssignmentRoleManagerView::RefreshHPLvExp};
  RegisterActionEvent(*this, ActionID::ui_refreshRoleHPLvExp,
                      [this](ActionParam param) { HandleOnUIRefreshHPLvExp(param); });
}

void AssignmentRoleManagerView::OnDestroy() {
  Singleton::OnDestroy();
  RemoveActionEvent(*this, ActionID::ui_refreshRoleHPLvExp);
}

void AssignmentRoleManagerView::InitData(std::shared_ptr<S_RoleDataNode> _node) {
  _localData = std::move(_node);
  staticNode = Hub().roleData.GetRole(_localData->roleID.oID);
  // Cleared so that a skill missing from this record does not keep the last survivor's share.
  dic_polygonScale.clear();
  for (const S_ExtraDataNode& skill : _localData->extraDataNodes) {
    dic_polygonScale[skill.buffCate] = BarShare(skill.level, Hub().roleExtraData.GetMaxLevel(skill.buffCate));
  }
  EnableHud();
}

void AssignmentRoleManagerView::DisableHud() {
  RoleManager::Instance()->SelectRole(nullptr);
  ModalPanel::DisableHud();
}

void UI_AssignmentRoleManagerView::OnCreate() {
  // `ShowSkills` looks each skill up with `at`, which throws unless this has run.
  for (const Axis& each : kAxes) dic_polygonCate[each.skill] = each.axis;
  btn_assign->Calls(*this, [] {
    // Closed first, since the hub has one modal slot.
    Panel().DisableHud();
    SelectFloorView::Instance()->Init(Panel()._localData->roleID);
  });
  btn_weapon->Calls(*this, [] { ChooseEquipment(ObjCate::Weapon, S_RoleDataNode::kWeaponSlot); });
  btn_armor->Calls(*this, [] { ChooseEquipment(ObjCate::Armor, S_RoleDataNode::kArmorSlot); });
}

void UI_AssignmentRoleManagerView::RefreshLanguage() {
  const S_RoleDataNode& record = *Panel()._localData;
  t_title->SetText(record.roleName);
  t_assign->SetText(Texts::Text_Btn_Assign());
  t_close->SetText(Texts::Text_des_tapClose());
  img_quality->SetSprite(QualityPlate(record.roleID.oID));
  ShowSkills();
  ShowSlots(record);

  const Role* role = FindRole(record.roleID);
  // Without a live role the panel still shows the record's name, skills and equipment, but a
  // placeholder stands in for the avatar.
  img_avatar->SetSprite(role ? ObjSprite(record.roleID.oID) : NamedSprite("avatar_none"));
  if (!role) return;
  RefreshHPLvExp();
  t_attack->SetText(AttackText(role->curMinAttack, role->curMaxAttack));
  if (record.roleState != RoleState::Die && record.roleState != RoleState::Wait) Show(*btn_assign, true);
}

void UI_AssignmentRoleManagerView::RefreshHPLvExp(ActionParam /*unused*/) {
  // The event can arrive before `InitData` has set a record.
  const auto& record = Panel()._localData;
  const Role* role = record ? FindRole(record->roleID) : nullptr;
  if (!role) return;
  t_HP->SetText(Texts::Text_ResNumData(record->curHP, role->baseHP));
  // The top level is one less than the table's size: 11 entries show a level out of 10.
  t_level->SetText(Texts::Text_ResNumData(record->level, std::ssize(Hub().roleExpData.arr_exp) - 1));
}

void UI_AssignmentRoleManagerView::ShowSkills() {
  for (const Axis& each : kAxes) {
    // The axis number serves as index into both the labels and the chart's weights.
    const int axis = static_cast<int>(dic_polygonCate.at(each.skill));
    axisLabels.at(axis)->SetText(each.label());
    // A skill absent from the record is inserted here with share 0.
    chart->edgeWeights.SetWeight(axis, Panel().dic_polygonScale[each.skill]);
  }
}

void UI_AssignmentRoleManagerView::ShowSlots(const S_RoleDataNode& record) {
  img_weapon->SetSprite(SlotSprite(record.arr_slot[S_RoleDataNode::kWeaponSlot], "icon_weapon"));
  img_armor->SetSprite(SlotSprite(record.arr_slot[S_RoleDataNode::kArmorSlot], "icon_armor"));
  ShowStock(*t_bandage, record.arr_slot[S_RoleDataNode::kBandageSlot]);
  ShowStock(*t_disinfectant, record.arr_slot[S_RoleDataNode::kDisinfectantSlot]);
}

}  // namespace lw::shelter
