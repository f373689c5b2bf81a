/*
 * Runs one state at a time and moves on when a parameter is set or a one-shot state ends. `Play`
 * is the single way into a state: it resets the clock and hands the clip to the skeleton.
 * `OnFrame` then advances the clock, poses, and calls `End` once for a state that does not loop.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/platform/log.h"

namespace lw {

Animator& Animator::AddState(AnimatorState state) {
  states_.push_back(std::move(state));
  return *this;
}

Animator& Animator::AddTransition(AnimatorTransition transition) {
  transitions_.push_back(std::move(transition));
  return *this;
}

void Animator::Play(std::string_view state) {
  const std::optional<size_t> found = Find(state);
  if (!found) {
    LogError(R"(the animator of {} has no state "{}")", object().Path(), state);
    return;
  }
  const AnimatorState& next = states_[*found];
  current_ = found;
  // Fixed for as long as the state plays, so a change to the skeleton's figure counts only from
  // the next `Play`.
  length_ = LengthOf(next);
  seconds_ = 0;
  ended_ = false;
  if (skeleton_ && !next.clip.empty()) skeleton_->Play(next.clip, next.repeat);
  if (next.pose) next.pose(0);
}

std::string_view Animator::state() const { return current_ ? std::string_view(states_[*current_].name) : ""; }

// A state without length counts as finished, so it ends in its first frame unless it loops.
float Animator::NormalizedTime() const { return length_ > 0 ? static_cast<float>(seconds_ / length_) : 1; }

float Animator::ClipLength(std::string_view state) const {
  const std::optional<size_t> found = Find(state);
  return found ? LengthOf(states_[*found]) : 0;
}

// Only transitions on the parameter being set are tried. A value set earlier is not looked at
// again when the state changes later; it must be set once more.
void Animator::SetInt(std::string_view parameter, int value) {
  parameters_[std::string(parameter)] = value;
  if (!current_ && !states_.empty()) Play(states_.front().name);
  for (const AnimatorTransition& transition : transitions_) {
    const bool leadsOn = transition.from.empty() ? transition.to != state() : transition.from == state();
    if (leadsOn && transition.parameter == parameter && transition.value == value) return Play(transition.to);
  }
}

int Animator::GetInt(std::string_view parameter) const {
  const auto found = parameters_.find(parameter);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::OnFirstUpdate() {
  if (!current_ && !states_.empty()) Play(states_.front().name);
}

void Animator::OnFrame() {
  if (!current_) return;
  seconds_ += DeltaTime();
  if (ended_) return;
  const AnimatorState& playing = states_[*current_];
  const float progress = NormalizedTime();
  const bool loops = playing.repeat == Repeat::Loop;
  // After 3 seconds of a 2-second state, progress is 1.5: a loop poses at 0.5, a one-shot at 1.
  if (playing.pose) playing.pose(loops ? std::fmod(progress, 1.0F) : std::min(progress, 1.0F));
  if (!loops && progress >= 1) End();
}

void Animator::End() {
  // Copied, since a handler of `StateEnded` may add states and so move the vector.
  const std::string name = states_[*current_].name;
  const std::string next = states_[*current_].next;
  ended_ = true;
  StateEnded(name);
  // A handler may have started a state of its own.
  if (ended_ && !next.empty()) Play(next);
}

std::optional<size_t> Animator::Find(std::string_view state) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == state) return i;
  }
  return std::nullopt;
}

float Animator::LengthOf(const AnimatorState& state) const {
  return skeleton_ && !state.clip.empty() ? skeleton_->ClipLength(state.clip) : state.length;
}

}  // namespace lw
