// A prototype of a miner that is driven by a state machine. No scene places it: the mine's own is
// `MinerView`.
#pragma once

#include <initializer_list>
#include <memory>

#include "core/fsm_system.h"
#include "engine/scene/component.h"

namespace lw {

// The states do nothing but pass on to the next.
class MinerState : public FSMBaseState {
 public:
  using FSMBaseState::FSMBaseState;

  void StateStart() override {}
  void StateUpdate() override {}
  void StateEnd() override {}

 protected:
  void SetFlags(std::initializer_list<std::string_view> off, std::string_view on) const;
};

class FSMIdleState : public MinerState {
 public:
  explicit FSMIdleState(FSMSystem& system);
  void PlayAnim() override { SetFlags({"Run"}, "Idle"); }
  void TransitionReason() override;
};

class FSMMiningState : public MinerState {
 public:
  explicit FSMMiningState(FSMSystem& system);
  void PlayAnim() override { SetFlags({"Idle", "Run"}, "Mining"); }
  void TransitionReason() override;
};

class FSMTransportState : public MinerState {
 public:
  explicit FSMTransportState(FSMSystem& system);
  void PlayAnim() override { SetFlags({"Idle", "Run", "Mining"}, "Transport"); }
  void TransitionReason() override;
};

class FSMUnloadState : public MinerState {
 public:
  explicit FSMUnloadState(FSMSystem& system);
  void PlayAnim() override { SetFlags({"Idle", "Run", "Mining", "Transport"}, "Unload"); }
  void TransitionReason() override;
};

class MinerEntiry : public Component {
 public:
  std::unique_ptr<FSMSystem> fsmSystem;

 protected:
  void OnFirstUpdate() override;

 private:
  void OnFrame() override { fsmSystem->UpdateSystem(); }
};

}  // namespace lw
