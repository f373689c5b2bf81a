/*
 * Runs one state at a time out of a map of states by id. Each update gives the current state its
 * work and then lets it test its conditions; a named transition raised there ends the old state
 * and starts the new one. The map and mCurrentState share ownership, so erasing a state from the
 * map does not destroy the one that is running.
 */
#include "core/fsm_system.h"

#include <stdexcept>

#include "engine/platform/log.h"

namespace lw {
namespace {

void LogNoState() { LogDebug("FSMSystem 角色状态为空，无法添加"); }

}  // namespace

// Compares the pointer as well as the id, so a different state under the same id does not count as
// held.
bool FSMSystem::Holds(const std::shared_ptr<FSMBaseState>& state) const {
  const auto found = mFSMStateDic.find(state->mStateID);
  return found != mFSMStateDic.end() && found->second == state;
}

void FSMSystem::AddFSMSate(const std::shared_ptr<FSMBaseState>& state) {
  if (!state) return LogNoState();
  if (Holds(state)) return LogDebug("FSMSystem 容器内存在该状态");
  if (!mFSMStateDic.emplace(state->mStateID, state).second) {
    throw std::invalid_argument(fmt::format("Two states have the id \"{}\"", state->mStateID));
  }
  if (mCurrentState) return;
  mCurrentStateID = state->mStateID;
  mCurrentState = state;
  state->StateStart();
}

void FSMSystem::DeleteFSMSate(const std::shared_ptr<FSMBaseState>& state) {
  if (!state) return LogNoState();
  if (!Holds(state)) return LogDebug("FSMSystem 容器内不存在该状态");
  mFSMStateDic.erase(mFSMStateDic.find(state->mStateID));
}

// Both of these hold on to a state while it runs: it may leave and delete itself meanwhile.
void FSMSystem::TransitionFSMState(std::string_view transition) {
  const std::shared_ptr<FSMBaseState> leaving = mCurrentState;
  if (!leaving) return;
  const std::string target = leaving->GetStateIdByTransition(transition);
  if (target == kNullFSMStateID) return;
  const auto found = mFSMStateDic.find(target);
  if (found == mFSMStateDic.end()) {
    return LogError(R"(FSMSystem: "{}" leads to the unregistered state "{}")", transition, target);
  }
  const std::shared_ptr<FSMBaseState> entering = found->second;
  // The id changes before StateEnd and the pointer after it, so inside StateEnd CurFSMStateID
  // already names the target while CurFSMStateEnity still gives the leaving state.
  mCurrentStateID = target;
  leaving->StateEnd();
  mCurrentState = entering;
  entering->StateStart();
}

void FSMSystem::UpdateSystem() {
  if (const std::shared_ptr<FSMBaseState> state = mCurrentState) state->StateUpdate();
  // Reads mCurrentState afresh, so after a transition inside StateUpdate it is the new state that
  // tests its conditions.
  if (const std::shared_ptr<FSMBaseState> state = mCurrentState) state->TransitionReason();
}

}  // namespace lw
