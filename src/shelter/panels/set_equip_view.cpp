/*
 * Offers the held weapons or armour of one survivor's slot and exchanges the chosen one for what
 * is worn. Init fills the singleton's fields before EnableHud, because the hud and its cells read
 * their data from the panel. A tap on a row reaches Equip, which settles with the store, rewrites
 * the slot in the record held by the survivor's panel and then enables that panel again.
 */
#include "shelter/panels/set_equip_view.h"

#include "shelter/application_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/panels/assignment_role_manager_view.h"
#include "shelter/panels/widgets.h"
#include "shelter/store/store_house.h"
#include "shelter/world/role.h"

namespace lw::shelter {

using Texts = ApplicationLanguage;

void SetEquipView::Init(ObjectID _roleID, ObjCate _cate, int _id) {
  roleID = _roleID;
  chooseCate = _cate;
  curChooseID = _id;
  // The empty choice is offered only when there is something to take off. With nothing worn and
  // nothing held the list stays empty, which is what brings up the tip.
  dic_equipList.assign(curChooseID == 0 ? 0 : 1, ObjectID());
  for (const auto& [id, count] : HeldObjects(chooseCate)) dic_equipList.push_back(id);
  EnableHud();
}

void SetEquipView::Equip(int objID) {
  // Any other category would fall through to the armour slot in the choice below.
  if (chooseCate != ObjCate::Weapon && chooseCate != ObjCate::Armor) return;
  AssignmentRoleManagerView& detail = *AssignmentRoleManagerView::Instance();
  S_RoleDataNode& record = *detail._localData;
  S_SlotData& slot =
      record
          .arr_slot[chooseCate == ObjCate::Weapon ? S_RoleDataNode::kWeaponSlot : S_RoleDataNode::kArmorSlot];

  StoreHouse& store = StoreHouse::Instance();
  const int count = objID == 0 ? 0 : 1;
  // The new object is taken before the slot is touched, so a refusal leaves both the record and
  // the worn object as they were. Object 0 takes nothing from the store and cannot be refused.
  const ErrDefine answer = count == 0 ? ErrDefine::NONE : store.UseObj(objID, count);
  if (answer != ErrDefine::NONE) return Hub().AlertNotice(answer);
  // The old object goes back with the count from the slot, so this must come before the slot is
  // overwritten.
  if (slot.ObjID != 0) store.AddMany(slot.ObjID, slot.ObjCount);
  slot.ObjID = objID;
  slot.ObjCount = count;

  // A survivor with no object in the scene has only the record changed.
  if (Role* role = FindRole(record.roleID)) {
    role->ResetBase();
    role->ReCalInfo();
  }
  detail.EnableHud();
}

void UI_SetEquipView::RefreshLanguage() {
  const SetEquipView& panel = *SetEquipView::Instance();
  curEquipCell->ShowObject({0, panel.curChooseID}, false);
  list->ShowRows(panel.dic_equipList.size());
  t_tips->SetText(Texts::Text_None_Equipments());
  Show(*t_tips, panel.dic_equipList.empty());
}

void EquipScrollCell::OnCreate() {
  BaseScrollCell::OnCreate();
  // The handler reads `needClick` and `curID` at the time of the tap, so one registration serves
  // every row this cell is reused for.
  btn_Cell->Calls(*this, [this] {
    if (needClick) SetEquipView::Instance()->Equip(curID.oID);
  });
}

void EquipScrollCell::PrivateDataCallBack(const std::any& row) {
  if (const ObjectID* id = EntryAt(SetEquipView::Instance()->dic_equipList, row)) ShowObject(*id, true);
}

void EquipScrollCell::ShowObject(ObjectID id, bool canBeTapped) {
  const SetEquipView& panel = *SetEquipView::Instance();
  roleID = panel.roleID;
  curID = id;
  needClick = canBeTapped;
  btn_Cell->SetEnabled(needClick);
  currentCell->SetActive(!needClick);
  img_roleAvatar->SetSprite(ObjSprite(roleID.oID));
  image->SetSprite(QualityPlate(id.oID));

  const bool isWeapon = panel.chooseCate == ObjCate::Weapon;
  trans_attack->SetActive(isWeapon);
  // Runs before the return for the empty choice, so a reused cell does not keep the bonuses of its
  // previous object.
  ShowBonuses(id.oID);
  if (id.oID == 0) {
    t_equipName->SetText(Texts::Text_NONE());
    t_attackValue->SetText("0");
    img_equipIcon->SetSprite(NamedSprite(isWeapon ? "icon_weaponNone" : "icon_armorNone"));
    return;
  }
  const EquipData::WeaponNode* weapon = Hub().equipData.GetWeapon(id.oID);
  t_equipName->SetText(Texts::GetObjName(id.oID));
  t_attackValue->SetText(weapon ? AttackText(*weapon) : "");
  img_equipIcon->SetSprite(ObjSprite(id.oID));
}

void EquipScrollCell::ShowBonuses(int objID) {
  const EquipData::EquipNode* armour = Hub().equipData.GetEquip(objID);
  trans_bonuses->SetActive(armour != nullptr);
  if (!armour) return;
  for (const auto& [skill, text] : t_bonuses) {
    const double bonus = armour->GetBuffValue(skill);
    // Hiding the parent hides whatever surrounds the text as well. A bonus of 0.15 reads "+15%",
    // and one of 0 is not shown.
    text->object().parent()->SetActive(bonus > 0);
    text->SetText(fmt::format("+{:.0f}%", bonus * 100));
  }
}

}  // namespace lw::shelter
