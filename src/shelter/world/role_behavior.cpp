/*
 * Builds a survivor's state machine on first use and keeps it supplied. SetState stores the state
 * in ps and translates the machine with the given arguments; each frame then passes ps again
 * without arguments, and the late frame updates the machine. Changing ps is therefore what makes a
 * state last.
 */
#include "shelter/world/role_behavior.h"

#include "engine/anim/animator.h"
#include "shelter/world/role.h"
#include "shelter/world/role_animation.h"
#include "shelter/world/role_motion.h"
#include "shelter/world/role_states.h"

namespace lw::shelter {

void RoleBehavior::Init(RoleAnimation& animation, Role& role) {
  roleAnimation = animation;
  mRole = role;
  // Copies the handle as it is now, so RoleAnimation must have found its animator before.
  animator = animation.animator;
  motion = object().Get<RoleMotion>();
}

void RoleBehavior::SetState(RoleState state, const StateArgs& args) {
  ps = state;
  UpdateAnimation(state, args);
}

void RoleBehavior::UpdateAnimation(RoleState state, const StateArgs& args) {
  if (!machine) BeginStateAction();
  machine->TranslateState(static_cast<int>(state), args);
}

void RoleBehavior::BeginStateAction() {
  // A second call would replace the machine, and with it the state it had reached.
  machine = std::make_unique<StateMachine>(std::make_unique<RS_Idle>(*this));
  machine->AddState(std::make_unique<RS_Work>(*this));
  machine->AddState(std::make_unique<RS_Battle>(*this));
  machine->AddState(std::make_unique<RS_BunkerDie>(*this));
  machine->AddState(std::make_unique<RS_BunkerExplore>(*this));
  machine->AddState(std::make_unique<RS_Die>(*this));
  machine->AddState(std::make_unique<RS_Explore>(*this));
  machine->AddState(std::make_unique<RS_ExploreDie>(*this));
  machine->AddState(std::make_unique<RS_Harvest>(*this));
  machine->AddState(std::make_unique<RS_InElevator>(*this));
  machine->AddState(std::make_unique<RS_Wait>(*this));
}

void RoleBehavior::OnLateFrame() {
  if (machine) machine->Update();
}

}  // namespace lw::shelter
