/*
 * Keeps a state's table from transition names to state names; misuse is written to the debug log
 * and does not throw.
 */
#include "core/fsm_base_state.h"

#include "engine/platform/log.h"

namespace lw {

void FSMBaseState::AddTransition(std::string_view transition, std::string_view stateID) {
  // `emplace` does not overwrite, so a transition added twice keeps its first target.
  if (!mFSMStateIdDic.emplace(transition, stateID).second) LogDebug("本状态已经包含了该转换条件");
}

void FSMBaseState::DeleteTransition(std::string_view transition) {
  if (mFSMStateIdDic.erase(std::string(transition)) == 0) LogDebug("容器中没有该转换条件");
}

std::string FSMBaseState::GetStateIdByTransition(std::string_view transition) const {
  if (const auto found = mFSMStateIdDic.find(transition); found != mFSMStateIdDic.end()) return found->second;
  LogDebug("容器内没有该转换条件，无法获取状态");
  return std::string(kNullFSMStateID);
}

}  // namespace lw
