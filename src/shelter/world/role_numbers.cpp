// A survivor's record and what follows from it: hit points, attack, experience and levels.
#include "shelter/application_manager.h"
#include "shelter/buff_manager.h"
#include "shelter/framework/action_event_dispatcher.h"
#include "shelter/world/role.h"
#include "shelter/world/role_animation.h"
#include "shelter/world/role_behavior.h"

namespace lw::shelter {
namespace {

// Over the whole experience table, hit points grow by a half and attack by a quarter.
constexpr int kHpGrowthDivisor = 2;
constexpr int kAttackGrowthDivisor = 4;

const std::vector<int>& ExpTable() { return Hub().roleExpData.arr_exp; }
// The table is indexed by level, so its last index is the top level: 20 entries give 19.
int TopLevel() { return static_cast<int>(ExpTable().size()) - 1; }

// Level 1 gives the bare base, and each further level adds an equal share. With 20 table entries
// and a divisor of 2, base 100 at level 11 has a share of 10 / 40 = 0.25 and becomes 125. The
// division is done in floats, since whole numbers would lose the share.
int Grown(int base, int level, int divisor) {
  const float share = static_cast<float>(level - 1) / static_cast<float>(divisor * std::ssize(ExpTable()));
  return TruncateToInt(static_cast<float>(base) * (share + 1));
}

// An ID of 0 means an empty slot, and its count must then be 0 too.
void Equip(S_SlotData& slot, int objID) {
  slot.ObjID = objID;
  slot.ObjCount = objID != 0 ? 1 : 0;
}

}  // namespace

void Role::Init(ObjectID id, const RoleData::RoleDataNode& roleNode, RoleBehavior& behavior) {
  mRoleBehavior = behavior;
  behavior.Init(*roleAnim, *this);
  roleID = id;
  // ResetBase reads `node`, so it has to be set before that call.
  node = &roleNode;

  localData = std::make_shared<S_RoleDataNode>();
  localData->roleID = id;
  ResetBase();
  localData->level = node->initLv;
  localData->curHP = baseHP;
  curAttack = baseAttack;

  auto& slots = localData->arr_slot;
  Equip(slots[S_RoleDataNode::kWeaponSlot], node->initWeaponID);
  Equip(slots[S_RoleDataNode::kArmorSlot], node->initArmorID);
  // These two slots only learn which item they take; unlike Equip, this leaves their counts alone.
  slots[S_RoleDataNode::kBandageSlot].ObjID = static_cast<int>(ObjCate::Bandage);
  slots[S_RoleDataNode::kDisinfectantSlot].ObjID = static_cast<int>(ObjCate::Disinfectant);
  localData->roleName = Hub().roleName.GetRandomName(node->gender);
  for (S_ExtraDataNode& practice : localData->extraDataNodes)
    practice.level = node->GetBuffLv(practice.buffCate);
}

// Takes over a saved record. `node` must already be set, because ResetBase and the name lookup
// read it.
void Role::LoadData(std::shared_ptr<S_RoleDataNode> record) {
  localData = std::move(record);
  ResetBase();
  if (localData->roleName.empty()) localData->roleName = Hub().roleName.GetRandomName(node->gender);
  if (localData->needUpgradeLv) ShowPendingLevelUp();
  // A survivor saved while still arriving skips the arrival and is put straight into its final
  // state.
  if (localData->roleState == RoleState::Wait) localData->roleState = localData->finalState;
  ReCalInfo();
  if (localData->indexRoleInFloor != S_RoleDataNode::kNoFloor) {
    Hub().shelterData.l_floorData.at(localData->indexRoleInFloor)->ArrangeRole(roleID);
  }
}

void Role::ResetBase() {
  baseHP = Grown(node->hp, localData->level, kHpGrowthDivisor);
  baseAttack = Grown(node->attack, localData->level, kAttackGrowthDivisor);
}

// Replaces the base values with their buffed ones in place. Call ResetBase first, as LoadData and
// UpgradeLv do, or the buffs are applied on top of themselves.
void Role::ReCalInfo() {
  const BuffManager& buffs = *BuffManager::Instance();
  const float practice = Hub().roleExtraData.GetBaseValue(BuffCate::Base_Battle,
                                                          localData->PracticeLevel(BuffCate::Base_Battle));
  baseHP = TruncateToInt(buffs.GetBuff(BuffAmountCate::AmmountHP, baseHP, 0));
  baseAttack = std::max(1, TruncateToInt(buffs.GetBuff(BuffAmountCate::AmmountAttack, baseAttack, practice)));
  ApplyWeapon();
  // The maximum may have dropped; this only lowers current hit points and never heals.
  localData->curHP = std::min(localData->curHP, baseHP);
}

// A base attack of 10 with a weapon of attack 5 and range 2 gives 13 to 17, average 15. An empty
// slot counts as a default weapon node, and an ID without a weapon leaves the former range in
// force.
void Role::ApplyWeapon() {
  const int weaponID = localData->arr_slot[S_RoleDataNode::kWeaponSlot].ObjID;
  const EquipData::WeaponNode bareHands;
  const EquipData::WeaponNode* weapon = weaponID != 0 ? Hub().equipData.GetWeapon(weaponID) : &bareHands;
  if (!weapon) return;
  curMinAttack = static_cast<float>(std::max(1, baseAttack + weapon->attack - weapon->atkRange));
  curMaxAttack = static_cast<float>(baseAttack + weapon->attack + weapon->atkRange);
  averageAttack = (curMinAttack + curMaxAttack) / 2;
}

void Role::AddExpInterval() {
  if (localData->roleState == RoleState::Work) AddExp(1);
}

// Experience that comes while a level-up is pending is dropped. Zero is allowed: UpgradeLv passes
// it to check what was left over.
void Role::AddExp(int amount) {
  if (amount < 0 || localData->needUpgradeLv) return;
  const int needed = ExpTable().at(localData->level);
  if (localData->level >= TopLevel()) {
    localData->exp = needed;
    return expTimer_.Stop();
  }
  localData->exp = TruncateToInt(static_cast<double>(localData->exp) + amount);
  if (localData->exp < needed) return;
  // The surplus is kept for the next level: 95 + 10 with 100 needed leaves 5.
  localData->exp -= needed;
  localData->needUpgradeLv = true;
  ShowPendingLevelUp();
}

void Role::ShowPendingLevelUp() {
  arrowController->SetArrow(true);
  ActiveEffect(true);
}

void Role::UpgradeLv() {
  if (localData->level >= TopLevel()) return;
  ++localData->level;
  ResetBase();
  ReCalInfo();
  // The flag must be cleared before AddExp(0), which would otherwise return at once. That call
  // flags the next level if the surplus already pays for it, or stops the timer at the top level.
  localData->needUpgradeLv = false;
  arrowController->SetArrow(false);
  AddExp(0);
  ActiveEffect(false);
  Start(JumpForJoy());
}

// Heals one point a call, and posts the refresh event only when a point was added.
void Role::SelfCure() {
  const RoleState state = localData->roleState;
  const bool atHome = state == RoleState::Idle || state == RoleState::Work || state == RoleState::Wait ||
                      state == RoleState::Harvest;
  if (!atHome || localData->curHP >= baseHP) return;
  ++localData->curHP;
  PostActionEvent(ActionID::ui_refreshRoleHPLvExp);
}

}  // namespace lw::shelter
