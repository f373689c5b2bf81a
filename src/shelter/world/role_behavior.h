// Owns a survivor's state machine, and holds what its states drive.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "shelter/framework/pool_enums.h"
#include "shelter/framework/state_machine.h"
#include "shelter/whole_define.h"

namespace lw {
class Animator;
}

namespace lw::shelter {

class Role;
class RoleAnimation;
class RoleMotion;

class RoleBehavior : public Component {
 public:
  Handle<RoleAnimation> roleAnimation;
  Handle<Role> mRole;
  Handle<Animator> animator;
  Handle<RoleMotion> motion;
  RoleState ps = RoleState::Idle;  // The state that the survivor is to be in.
  std::unique_ptr<StateMachine> machine;

  // For a scene to set; no state reads them.
  int level = 0;
  PoolId mPoolID = PoolId::None;
  int layer = 0;
  Handle<Object> focusTrans;
  float speed = 2;
  float stateTime = 2;

  void Init(RoleAnimation& animation, Role& role);
  // Changes the machine at once. InElevator takes handles of the survivor's object and of the cabin.
  void SetState(RoleState state, const StateArgs& args = {});
  RoleState GetRoleState() const { return ps; }
  void UpdateAnimation(RoleState state, const StateArgs& args = {});
  // Makes the machine, which begins in Idle.
  void BeginStateAction();
  void StopAnimation() {}

 private:
  void OnFrame() override { UpdateAnimation(ps); }
  void OnLateFrame() override;
};

}  // namespace lw::shelter
