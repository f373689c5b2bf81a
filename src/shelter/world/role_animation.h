// Switches a survivor's animations by code.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace lw {
class Animator;
}

namespace lw::shelter {

class RoleAnimation : public Component {
 public:
  // The animator's parameter that takes the codes, and the two of its states that are known by name.
  static constexpr std::string_view str_anim = "animation";
  static constexpr std::string_view kRestingState = "Idle A";
  static constexpr std::string_view kJumpState = "Jump";

  enum Code {
    ANIM_ATK0 = 2,
    ANIM_ATK1 = 3,
    ANIM_ATK2 = 4,
    ANIM_ATK3 = 5,
    ANIM_ATK4 = 6,
    ANIM_DAMAGE = 8,
    ANIM_DASH = 9,
    ANIM_DIE0 = 10,
    ANIM_DIE1 = 11,
    ANIM_DIE2 = 12,
    ANIM_IDLEA = 13,
    ANIM_IDLEB = 14,
    ANIM_IDLEC = 15,
    ANIM_JUMP = 16,
    ANIM_MOVE = 17,
    ANIM_RUN = 20,
    ANIM_SHOOT = 23,
    ANIM_VICTORY = 24,
    ANIM_WALK = 25,
    ANIM_REST = 28,
    ANIM_SWOON = 29,
    ANIM_TIRED = 30,
    ANIM_SLEEP = 31,
    ANIM_VICTORYB = 32,
    ANIM_IDLEINJURE = 100,
    ANIM_WALKINJURED = 101,
    ANIM_TALK1 = 102,
    ANIM_TALK2 = 103,
    ANIM_TALK3 = 104,
    ANIM_TALK4 = 105,
    ANIM_WALKINJURED2 = 106,
    ANIM_CHEERJUMP = 107,
    ANIM_BANDAGEONCE = 108,
    ANIM_BANDAGELOOP = 109,
    ANIM_IDLE_DRINK = 110,
    ANIM_IDLE_EAT = 111,
    ANIM_IDLE_EAT_LOOP = 112,
    ANIM_GESTURE_WONDERFUL = 113,
    ANIM_GESTURE_HAND_UP = 114,
    ANIM_IDLE_STEP_FORWARD = 115,
    ANIM_IDLE_PHONE_SMS = 116,
    ANIM_IDLE_PHONE_SMS_LOOP = 117,
    ANIM_WORKER_HAMMER = 118,
    ANIM_WORKER_HAMMER2 = 119,
    ANIM_WORKER_PICK_AXE = 120,
    ANIM_WORKER_PICK_AXE2 = 121,
  };

  Handle<Animator> animator;

  // At once when the current clip has played through, otherwise after its length. The latest request holds.
  void PlayAnimation(int code);
  // 0 when there is no such clip.
  float GetClipLength(std::string_view name) const;

 protected:
  void OnCreate() override;

 private:
  RoutineId pending_;
};

}  // namespace lw::shelter
