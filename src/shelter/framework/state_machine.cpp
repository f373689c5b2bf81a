/*
 * Owns states by integer id and moves between them, calling exit on the old state before enter on
 * the new one.
 */
#include "shelter/framework/state_machine.h"

#include <utility>

namespace lw::shelter {

StateMachine::StateMachine(std::unique_ptr<StateBase> beginState) : m_currentState(beginState.get()) {
  AddState(std::move(beginState));
  m_currentState->OnEnter({});
}

void StateMachine::AddState(std::unique_ptr<StateBase> state) {
  state->machine = this;
  const int id = state->ID;
  // For an id already present, `state` is not moved from and is destroyed with the parameter.
  m_StateCache.try_emplace(id, std::move(state));
}

void StateMachine::TranslateState(int id, const StateArgs& args) {
  const auto next = m_StateCache.find(id);
  if (next == m_StateCache.end() || id == m_currentState->ID) return;
  m_currentState->OnExit(args);
  m_prviousState = std::exchange(m_currentState, next->second.get());
  m_currentState->OnEnter(args);
}

}  // namespace lw::shelter
