/*
 * Flies the child icons to `target` one by one and puts each back home on landing. `Aim` fixes the
 * destination once, a frame after the first update. `StartMove` plays the burst and starts `Fly`,
 * which paces the take-offs; each tween then ends in `Arrive`. `flag` keeps a second `Fly` from
 * starting during a flight.
 */
#include "views/move_manager.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/ui/canvas.h"
#include "views/game_sound_manager.h"
#include "views/punch.h"

namespace lw {
namespace {

constexpr float kBurstSeconds = 0.8F;
constexpr float kFlightSeconds = 0.4F;
constexpr float kSecondsBetweenIcons = 0.12F;
constexpr float kRestSeconds = 0.2F;

}  // namespace

Routine MoveManager::Aim() {
  co_await NextFrame();
  reslutPos = ScreenToLocal(*object().parent(), ScreenPointOf(*target));
}

void MoveManager::StartMove() {
  if (!std::exchange(flag, true)) Start(Fly());
  object().Get<Animator>()->Play("play");
}

Routine MoveManager::Fly() {
  launched_ = 0;
  co_await Seconds(kBurstSeconds);
  for (int i = 0; i < object().ChildCount(); ++i) {
    // Counted before the icon moves, so `IsWaiting` already excludes it once it is in the air.
    Object& icon = object().Child(launched_++);
    tween::Move(icon, Vec3(reslutPos, 0), kFlightSeconds)
        .OnComplete(*this, [this, &icon, home = icon.position(), i] { Arrive(icon, home, i == 0); });
    co_await Seconds(kSecondsBetweenIcons);
  }
  co_await Seconds(kRestSeconds);
  flag = false;
}

void MoveManager::Arrive(Object& icon, Vec3 home, bool first) {
  icon.SetPosition(home);
  icon.SetActive(false);
  Punch(*target);
  // One click per flight, however many icons land.
  if (first) soundManager()->SoundClickUpgrade();
}

}  // namespace lw
