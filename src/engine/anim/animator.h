// A machine of named states, switched by name or by parameters. A state plays a clip of a skeleton, or poses
// whatever its builder likes. The first state added is the one to start in; disabling the animator halts it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton.h"

namespace lw {

struct AnimatorState {
  std::string name{};
  // A clip of the animator's skeleton, which then also gives the length.
  std::string clip{};
  float length = 0;
  Repeat repeat = Repeat::Once;
  // Called in each frame that the state plays, with its progress from 0 to 1.
  std::function<void(float)> pose{};
  // The state that follows its end, if any.
  std::string next{};
};

// Taken whenever the parameter is set to the value; true is 1 and false is 0.
struct AnimatorTransition {
  // Any other state when empty.
  std::string from{};
  std::string to{};
  std::string parameter{};
  int value = 1;
};

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(Skeleton& skeleton) : skeleton_(skeleton) {}

  Animator& AddState(AnimatorState state);
  // Of those that apply, the first added is taken.
  Animator& AddTransition(AnimatorTransition transition);

  // Starts a state from its beginning, also the current one. An unknown name is logged and changes nothing.
  void Play(std::string_view state);
  // Empty before the first state has begun.
  std::string_view state() const;
  // How many times over the current state has played; it counts on past the end.
  float NormalizedTime() const;
  // The seconds that a state takes; 0 for an unknown name.
  float ClipLength(std::string_view state) const;

  void SetInt(std::string_view parameter, int value);
  int GetInt(std::string_view parameter) const;
  void SetBool(std::string_view parameter, bool value) { SetInt(parameter, value ? 1 : 0); }
  bool GetBool(std::string_view parameter) const { return GetInt(parameter) != 0; }

  // A state that plays once has reached its end. Carries its name.
  Event<std::string_view> StateEnded;

 private:
  void OnFirstUpdate() override;
  void OnFrame() override;
  std::optional<size_t> Find(std::string_view state) const;
  float LengthOf(const AnimatorState& state) const;
  void End();

  Handle<Skeleton> skeleton_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::map<std::string, int, std::less<>> parameters_;
  std::optional<size_t> current_;
  float length_ = 0;
  double seconds_ = 0;
  bool ended_ = false;
};

}  // namespace lw
