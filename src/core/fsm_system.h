// A state machine for one entity, whose states and transitions go by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/fsm_base_state.h"
#include "engine/scene/object.h"

namespace lw {

class FSMSystem {
 public:
  explicit FSMSystem(Handle<Object> objEntity) : mObjEntity(objEntity) {}
  // The states point back at their machine.
  FSMSystem(const FSMSystem&) = delete;
  FSMSystem& operator=(const FSMSystem&) = delete;

  // The first state starts at once. Another state under an id that is taken throws std::invalid_argument.
  void AddFSMSate(const std::shared_ptr<FSMBaseState>& state);
  void DeleteFSMSate(const std::shared_ptr<FSMBaseState>& state);
  // A transition that is unknown, or leads to no registered state, is logged and changes nothing.
  void TransitionFSMState(std::string_view transition);
  void UpdateSystem();

  [[nodiscard]] const std::string& CurFSMStateID() const { return mCurrentStateID; }
  [[nodiscard]] FSMBaseState* CurFSMStateEnity() const { return mCurrentState.get(); }
  [[nodiscard]] Handle<Object>& EntityObj() { return mObjEntity; }

 private:
  bool Holds(const std::shared_ptr<FSMBaseState>& state) const;

  Handle<Object> mObjEntity;
  std::string mCurrentStateID;
  std::shared_ptr<FSMBaseState> mCurrentState;
  std::map<std::string, std::shared_ptr<FSMBaseState>, std::less<>> mFSMStateDic;
};

}  // namespace lw
