/*
 * Sends animation codes to the animator's parameter, either directly or through a single delayed
 * call.
 */
#include "shelter/world/role_animation.h"

#include "engine/anim/animator.h"

namespace lw::shelter {

void RoleAnimation::OnCreate() { animator = object().GetInChildren<Animator>(); }

void RoleAnimation::PlayAnimation(int code) {
  // Stopped even when the new code goes out directly, or an older one would overwrite it later.
  pending_.Stop();
  if (animator->NormalizedTime() >= 1) return animator->SetInt(str_anim, code);
  pending_ = After(GetClipLength(animator->state()), [this, code] { animator->SetInt(str_anim, code); });
}

float RoleAnimation::GetClipLength(std::string_view name) const {
  return animator ? animator->ClipLength(name) : 0;
}

}  // namespace lw::shelter
