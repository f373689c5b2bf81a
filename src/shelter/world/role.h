// A survivor's numbers and save record: experience, hit points, the reaction to a tap and the selection glow.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "shelter/config/role_data.h"
#include "shelter/save/save_records.h"

namespace lw::shelter {

class RoleAnimation;
class RoleBehavior;

// The level-up arrow above a survivor's head.
class RoleArrowController : public Component {
 public:
  Handle<Object> img_arrow;

  void SetArrow(bool shown) { img_arrow->SetActive(shown); }
};

class Role : public Component, public WorldTapTarget {
 public:
  ObjectID roleID;
  const RoleData::RoleDataNode* node = nullptr;  // The template, which the hub owns.
  std::shared_ptr<S_RoleDataNode> localData;

  int baseHP = 0;
  int baseAttack = 0;
  int curAttack = 0;  // The base attack when the survivor was made.
  // With the weapon.
  float curMinAttack = 0;
  float curMaxAttack = 0;
  float averageAttack = 0;

  int posIndex = 0;
  Handle<Object> workPos;
  float movespeed = 2;

  Handle<RoleAnimation> roleAnim;
  Handle<RoleArrowController> arrowController;
  Handle<RoleBehavior> mRoleBehavior;
  Color selectColor{0, 1, 0};
  Color selectDieColor{1, 0, 0};

  // Makes a new survivor of the template, with a record of its own.
  void Init(ObjectID id, const RoleData::RoleDataNode& roleNode, RoleBehavior& behavior);
  // Puts a saved record in the place of the one that `Init` made.
  void LoadData(std::shared_ptr<S_RoleDataNode> record);
  // The base values of the level; `ReCalInfo` then puts buffs and weapon on top.
  void ResetBase();
  void ReCalInfo();

  void SetState(RoleState state, bool needChangeBehavior);
  void BeginWaitAction();
  void SetWorkPos(int index, Object& posTrans, RoleState state, bool immd);
  void GotoFloor(int index) { localData->indexRoleInFloor = index; }

  // A level-up waits for a tap, and no experience is gained meanwhile.
  void AddExp(int amount);
  void AddExpInterval();
  void UpgradeLv();
  void SelfCure();
  void Practice(BuffCate /*cate*/) {}

  // Taps pass through a survivor who is not touchable, and through its arrow.
  void SetTouchable(bool touchable);
  bool IsTouchable() const;
  void TouchRole();
  bool ReachedByTapAt(Vec2 point) const override;
  // Switches the glow.
  void ActiveEffect(bool on);

 protected:
  void OnCreate() override;
  void OnFirstUpdate() override;

 private:
  void ApplyWeapon();
  void ShowPendingLevelUp();
  Routine JumpForJoy();

  RoutineId expTimer_;
};

}  // namespace lw::shelter
