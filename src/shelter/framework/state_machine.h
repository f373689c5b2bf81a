// A state machine keyed by integers, whose changes hand arguments to both states.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <vector>

namespace lw::shelter {

class StateMachine;
using StateArgs = std::vector<std::any>;

class StateBase {
 public:
  explicit StateBase(int id) : ID(id) {}
  virtual ~StateBase() = default;

  virtual void OnEnter(const StateArgs& /*args*/) {}
  virtual void OnStay(const StateArgs& /*args*/) {}
  virtual void OnExit(const StateArgs& /*args*/) {}

  const int ID;
  StateMachine* machine = nullptr;  // Set when the state is added.
};

// A state that drives the object which owns its machine.
template <class T>
class StateTemplate : public StateBase {
 public:
  StateTemplate(int id, T& driven) : StateBase(id), owner(driven) {}

  T& owner;
};

class StateMachine {
 public:
  // Enters the state at once.
  explicit StateMachine(std::unique_ptr<StateBase> beginState);
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  // The first state added under an id stays.
  void AddState(std::unique_ptr<StateBase> state);
  // Ignores an unknown id, and that of the current state.
  void TranslateState(int id, const StateArgs& args = {});
  void Update() { m_currentState->OnStay({}); }

  StateBase& CurrentState() const { return *m_currentState; }
  StateBase* PreviousState() const { return m_prviousState; }

 private:
  std::map<int, std::unique_ptr<StateBase>> m_StateCache;
  StateBase* m_prviousState = nullptr;
  StateBase* m_currentState;
};

}  // namespace lw::shelter
