/*
 * Runs a miner through four states: idle waits for a position, mining leads on to transport, and
 * transport and unload then hand over to each other. Each state registers its transitions in its
 * constructor, and its `TransitionReason` asks the machine for one of them by name.
 */
#include "views/leftovers/miner_entiry.h"

#include "engine/anim/animator.h"
#include "engine/platform/log.h"

namespace lw {
namespace {

constexpr std::string_view kIdle = "IdleFSMStateID";
constexpr std::string_view kMining = "MiningFSMStateID";
constexpr std::string_view kTransport = "TransportFSMStateID";
constexpr std::string_view kUnload = "UnloadFSMStateID";

// These name transitions, not states: `AddTransition` pairs each with one of the state names
// above, and `TransitionFSMState` is given the transition.
constexpr std::string_view kToIdle = "IdleFSMT";
constexpr std::string_view kToMining = "MiningFSMT";
constexpr std::string_view kToTransport = "TransportationFSMT";
constexpr std::string_view kToUnload = "UnloadingFSMT";

constexpr float kRockFaceX = 10;

}  // namespace

// Clears the flags in `off` before it sets `on`; without an animator it does nothing.
void MinerState::SetFlags(std::initializer_list<std::string_view> off, std::string_view on) const {
  if (!mAnimator) return;
  for (const std::string_view flag : off) mAnimator->SetBool(flag, false);
  mAnimator->SetBool(on, true);
}

FSMIdleState::FSMIdleState(FSMSystem& system) : MinerState(system, kIdle) {
  AddTransition(kToMining, kMining);
}

void FSMIdleState::TransitionReason() {
  if (!mFSMSystem) return LogDebug("The idle miner has no state machine");
  // At exactly 10 the miner still stays idle.
  if (mFSMSystem->EntityObj()->WorldPosition().x > kRockFaceX) mFSMSystem->TransitionFSMState(kToMining);
}

FSMMiningState::FSMMiningState(FSMSystem& system) : MinerState(system, kMining) {
  AddTransition(kToTransport, kTransport);
}

void FSMMiningState::TransitionReason() { mFSMSystem->TransitionFSMState(kToTransport); }

FSMTransportState::FSMTransportState(FSMSystem& system) : MinerState(system, kTransport) {
  AddTransition(kToIdle, kIdle);
  AddTransition(kToUnload, kUnload);
  AddTransition(kToMining, kMining);
}

void FSMTransportState::TransitionReason() { mFSMSystem->TransitionFSMState(kToUnload); }

FSMUnloadState::FSMUnloadState(FSMSystem& system) : MinerState(system, kUnload) {
  AddTransition(kToTransport, kTransport);
}

void FSMUnloadState::TransitionReason() { mFSMSystem->TransitionFSMState(kToTransport); }

void MinerEntiry::OnFirstUpdate() {
  // The states take a reference to the machine, so it has to exist before the first of them.
  fsmSystem = std::make_unique<FSMSystem>(object());
  fsmSystem->AddFSMSate(std::make_shared<FSMIdleState>(*fsmSystem));
  fsmSystem->AddFSMSate(std::make_shared<FSMMiningState>(*fsmSystem));
  fsmSystem->AddFSMSate(std::make_shared<FSMTransportState>(*fsmSystem));
  fsmSystem->AddFSMSate(std::make_shared<FSMUnloadState>(*fsmSystem));
}

}  // namespace lw
