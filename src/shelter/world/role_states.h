// The states of a survivor's machine. They decide how it moves and which animation it shows.
#pragma once

#include "engine/anim/tween.h"
#include "shelter/world/role_behavior.h"

namespace lw::shelter {

// Whatever move or turn a state has begun ends with it.
class RoleStateBase : public StateTemplate<RoleBehavior> {
 public:
  RoleStateBase(RoleState id, RoleBehavior& behavior) : StateTemplate(static_cast<int>(id), behavior) {}
  void OnExit(const StateArgs& args) override;

 protected:
  void Play(int code);
};

// A state that plays one random variation after another.
class VaryingState : public RoleStateBase {
 public:
  using RoleStateBase::RoleStateBase;
  void OnStay(const StateArgs& args) override;
  void OnExit(const StateArgs& args) override;

 protected:
  // Begins a variation, and returns the tween with which it ends.
  virtual Tween Vary() = 0;
  void BeginVariations() { changeAnimation = true; }
  // The variations begin on arrival, or at once for a survivor who has no work position.
  void RunToWorkPosition();
  Tween Pause();
  Vec3 PointNearWorkPosition() const;

  float changeTime = 2;

 private:
  bool changeAnimation = false;  // The next variation is due.
  Tween variation_;
};

class RS_Idle final : public VaryingState {
 public:
  explicit RS_Idle(RoleBehavior& behavior) : VaryingState(RoleState::Idle, behavior) {}
  void OnEnter(const StateArgs& /*args*/) override { RunToWorkPosition(); }

 private:
  Tween Vary() override;
};

class RS_Work final : public VaryingState {
 public:
  explicit RS_Work(RoleBehavior& behavior) : VaryingState(RoleState::Work, behavior) {}
  void OnEnter(const StateArgs& /*args*/) override { RunToWorkPosition(); }
  // A random point of the grid around `focusPosition`, at the survivor's height.
  Vec3 GetTargetPos() const;

  Vec3 focusPosition{};
  Vec3 curTargetPos{};

 private:
  Tween Vary() override;
};

class RS_Harvest final : public VaryingState {
 public:
  explicit RS_Harvest(RoleBehavior& behavior) : VaryingState(RoleState::Harvest, behavior) {}
  void OnEnter(const StateArgs& /*args*/) override { BeginVariations(); }

 private:
  Tween Vary() override;
};

// Runs in from the wasteland and joins the queue at the door.
class RS_Wait final : public RoleStateBase {
 public:
  explicit RS_Wait(RoleBehavior& behavior) : RoleStateBase(RoleState::Wait, behavior) {}
  void OnEnter(const StateArgs& args) override;
};

// Boards the cabin and sends it off.
class RS_InElevator final : public RoleStateBase {
 public:
  explicit RS_InElevator(RoleBehavior& behavior) : RoleStateBase(RoleState::InElevator, behavior) {}
  void OnEnter(const StateArgs& args) override;
};

// Holds a still pose.
class StillState : public RoleStateBase {
 public:
  using RoleStateBase::RoleStateBase;
  void OnEnter(const StateArgs& args) override;
};

template <RoleState id>
struct StillStateOf final : StillState {
  explicit StillStateOf(RoleBehavior& behavior) : StillState(id, behavior) {}
};

using RS_Battle = StillStateOf<RoleState::Battle>;
using RS_BunkerDie = StillStateOf<RoleState::BunkerDie>;
using RS_BunkerExplore = StillStateOf<RoleState::BunkerExplore>;
using RS_Die = StillStateOf<RoleState::Die>;
using RS_Explore = StillStateOf<RoleState::Explore>;
using RS_ExploreDie = StillStateOf<RoleState::ExploreDie>;

}  // namespace lw::shelter
