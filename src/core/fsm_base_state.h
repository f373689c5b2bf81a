// One state of an `FSMSystem`: what its entity does in it, and where each named transition leads.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"

namespace lw {

class Animator;
class FSMSystem;

// The id that stands for no target.
inline constexpr std::string_view kNullFSMStateID = "NullFSMStateID";

class FSMBaseState {
 public:
  FSMBaseState(FSMSystem& fsmSystem, std::string_view stateID) : mStateID(stateID), mFSMSystem(&fsmSystem) {}
  virtual ~FSMBaseState() = default;

  virtual void StateStart() = 0;
  virtual void StateUpdate() = 0;
  virtual void StateEnd() = 0;
  virtual void PlayAnim() = 0;
  // Where a state tests its conditions and calls `TransitionFSMState` on its machine.
  virtual void TransitionReason() = 0;

  void AddTransition(std::string_view transition, std::string_view stateID);
  void DeleteTransition(std::string_view transition);
  [[nodiscard]] std::string GetStateIdByTransition(std::string_view transition) const;

  std::string mStateID;
  FSMSystem* mFSMSystem;
  Handle<Animator> mAnimator;

 private:
  std::map<std::string, std::string, std::less<>> mFSMStateIdDic;
};

}  // namespace lw
