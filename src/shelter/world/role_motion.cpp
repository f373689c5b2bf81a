#include "shelter/world/role_motion.h"

#include <cmath>

#include "engine/anim/skeleton.h"

namespace lw::shelter {
namespace {

constexpr float kNoDistance = 0.01F;
// The speeds, in units a second, at which the feet of the two gaits do not slide, and how far a gait is
// slowed or hurried to match another.
constexpr float kRunSpeed = 1.6F;
constexpr float kWalkSpeed = 0.6F;
constexpr float kSlowestGait = 0.5F;
constexpr float kFastestGait = 1.4F;

}  // namespace

RoleMotion::RoleMotion(Skeleton& figure) : figure_(figure) {}

float RoleMotion::DistanceTo(Vec3 point) const { return glm::distance(object().WorldPosition(), point); }

Tween RoleMotion::MoveTo(Vec3 point, float seconds) {
  move_.Kill();
  lastPosition_ = object().position();
  // Ahead of the turn, in whose first half a flat figure would walk backwards.
  const float across = point.z - object().WorldPosition().z;
  if (std::abs(across) > kNoDistance) Face(across > 0);
  return move_ = tween::MoveInWorld(object(), point, seconds);
}

Tween RoleMotion::LookAt(Vec3 point, float seconds) {
  const Vec3 way = point - object().WorldPosition();
  return TurnTo(glm::length(way) > kNoDistance ? std::atan2(way.x, way.z) / Radians(1) : heading_, seconds);
}

Tween RoleMotion::TurnLike(const Object& place, float seconds) { return TurnTo(place.rotation().y, seconds); }

Tween RoleMotion::TurnTo(float heading, float seconds) {
  turn_.Kill();
  const float nearest = heading_ + std::remainder(heading - heading_, 360.0F);
  return turn_ =
             tween::Value(*this, heading_, nearest, seconds, [this](float degrees) { SetHeading(degrees); });
}

void RoleMotion::PlaceAt(const Object& place) {
  Stop();
  object().SetWorldPosition(place.WorldPosition());
  SetHeading(place.rotation().y);
}

void RoleMotion::Stop() {
  move_.Kill();
  turn_.Kill();
}

void RoleMotion::ChangeParent(Object& parent) {
  const Vec3 place = object().WorldPosition();
  object().SetParent(parent);
  object().SetWorldPosition(place);
}

void RoleMotion::SetHeading(float heading) {
  heading_ = heading;
  if (!move_.Running()) Face(std::cos(Radians(heading)) > 0);
}

void RoleMotion::Face(bool right) {
  Vec3 scale = figure_->object().scale();
  scale.x = right ? -std::abs(scale.x) : std::abs(scale.x);
  figure_->object().SetScale(scale);
}

// Moves ease out, and the legs slow down with them.
void RoleMotion::OnLateFrame() {
  if (!lastPosition_ || DeltaTime() <= 0) return;
  const float speed = glm::distance(*lastPosition_, object().position()) / DeltaTime();
  const float gait = speed / (figure_->clip() == "run" ? kRunSpeed : kWalkSpeed);
  figure_->SetTimeScale(move_.Running() ? std::clamp(gait, kSlowestGait, kFastestGait) : 1);
  lastPosition_ = move_.Running() ? std::optional(object().position()) : std::nullopt;
}

}  // namespace lw::shelter
