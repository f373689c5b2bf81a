/*
 * Sends pooled icons from one place to another, one after the other, while a separate routine
 * plays the particles. InstanceFx makes one Flight record for the icons it launches; their tweens
 * share it, and Arrive counts on it to tell the first and the last. The list owed_ holds the
 * flights still to be completed, and Complete runs a flight's step only if it could take the
 * flight off that list. So the last arrival and OnSettle may both ask, and the step still runs
 * once.
 */
#include "shelter/panels/fly_coins.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/platform/random.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "shelter/framework/pool_manager.h"
#include "shelter/framework/sound_manager.h"
#include "shelter/panels/widgets.h"

namespace lw::shelter {
namespace {

constexpr float kIconDelay = 0.2F;
constexpr float kIconGrowSeconds = 0.1F;
constexpr float kTrailSeconds = 0.5F;
constexpr float kTrailRestSeconds = 0.2F;
constexpr float kFlashSeconds = 0.5F;

// The ends may come in either order: for {2, -2} a draw of 0.25 gives 1.
float Within(Vec2 range) { return Lerp(range.x, range.y, CosmeticRandom().Value()); }

std::string_view ParticleSpriteOf(PoolId iconPool) {
  switch (iconPool) {
    case PoolId::Fx_item_elec: return "eg_elec";
    case PoolId::Fx_item_food: return "eg_food";
    case PoolId::Fx_item_water: return "eg_water";
    default: return {};
  }
}

void GiveBack(PoolId pool, const Handle<Object>& taken) {
  if (!taken) return;
  // Stops a tween that is still running, which would otherwise go on changing the object after the
  // pool has handed it out again.
  tween::Kill(*taken);
  PoolExtension::SetPool(pool, *taken);
}

}  // namespace

// The pool and the target are kept per flight, since another InstanceFx may change curPoolID while
// these icons are still in the air.
struct FlyCoins::Flight {
  PoolId pool;
  Vec3 target;
  Callback<> completed, shake, rolling;
  int launched = 0;
  int arrived = 0;
};

Vec3 FlyCoins::PositionOver(const Object& object) { return {ScreenPointOf(object) - kScreenSize / 2.0F, 0}; }

void FlyCoins::InstanceFx(PoolId _ID, Vec2 _xRange, Vec2 _yRange, float _coinMoveSpeed,
                          float _singleDurationScale, Vec3 startPosition, Vec3 endPosition, int quantity,
                          Callback<> OnCompleted, Callback<> shakeFun, Callback<> rollingFun) {
  // These stay in the fields, so a later call of the overload without them uses the same pool,
  // scatter and speeds.
  curPoolID = _ID;
  xRange = _xRange;
  yRange = _yRange;
  coinMoveSpeed = _coinMoveSpeed;
  singleDurationScale = _singleDurationScale;
  InstanceFx(startPosition, endPosition, quantity, std::move(OnCompleted), std::move(shakeFun),
             std::move(rollingFun));
}

void FlyCoins::InstanceFx(PoolId _ID, Vec2 _xRange, Vec2 _yRange, float _coinMoveSpeed,
                          float _singleDurationScale, int quantity, Callback<> OnCompleted) {
  InstanceFx(_ID, _xRange, _yRange, _coinMoveSpeed, _singleDurationScale, PositionOver(*startTrans),
             PositionOver(*endTrans), quantity, std::move(OnCompleted));
}

void FlyCoins::InstanceFx(Vec3 startPosition, Vec3 endPosition, int quantity, Callback<> OnCompleted,
                          Callback<> shakeFun, Callback<> rollingFun) {
  const auto flight = std::make_shared<Flight>(
      Flight{curPoolID, endPosition, std::move(OnCompleted), std::move(shakeFun), std::move(rollingFun)});
  owed_.push_back(flight);
  Start(Trail(curPoolID, startPosition, endPosition));
  for (int i = 0; i < quantity; ++i) {
    const Vec3 scatter{Within(xRange), Within(yRange), 0};
    if (Object* icon = Take(curPoolID, startPosition + scatter)) Launch(*icon, i, flight);
  }
  // Covers a quantity of 0 as well as an empty pool, as no arrival would follow. If 10 icons are
  // asked for and the pool gives 6, the sixth arrival completes the flight.
  if (flight->launched == 0) Complete(flight);
}

// Complete takes the flight off the list, which is what ends the loop. The pointer is copied
// because that removal destroys the element it was read from. Icons still in the air land later
// and find nothing left to complete.
void FlyCoins::OnSettle() {
  while (!owed_.empty()) Complete(std::shared_ptr(owed_.front()));
}

Object* FlyCoins::Take(PoolId pool, Vec3 position) {
  Object* taken = PoolExtension::GetPool(pool, false);
  if (!taken) return nullptr;
  taken->SetParent(object());
  taken->SetWorldPosition(position);
  return &taken->SetActive(true);
}

Object* FlyCoins::TakeParticle(PoolId pool, PoolId flightPool, Vec3 position) {
  Object* taken = Take(pool, position);
  auto* swap = taken ? taken->Get<BaoKaiParticle>() : nullptr;
  const std::string_view sprite = ParticleSpriteOf(flightPool);
  if (swap && !sprite.empty()) swap->ReplaceTex(NamedSprite(sprite));
  return taken;
}

// Its times are fixed at 0.5 + 0.2 + 0.5 = 1.2 seconds, whatever speed the icons have.
Routine FlyCoins::Trail(PoolId flightPool, Vec3 start, Vec3 target) {
  const Handle<Object> burst = TakeParticle(PoolId::Particle_Boom, flightPool, start);
  const Handle<Object> trail = TakeParticle(PoolId::Particle_Move, flightPool, start);
  if (trail) tween::MoveInWorld(*trail, target, kTrailSeconds).Eased(Ease::InSine);
  co_await Seconds(kTrailSeconds);

  GiveBack(PoolId::Particle_Boom, burst);
  if (trail) tween::Scale(*trail, 1, kTrailRestSeconds);
  co_await Seconds(kTrailRestSeconds);

  GiveBack(PoolId::Particle_Move, trail);
  const Handle<Object> flash = TakeParticle(PoolId::Particle_GoldFlash, flightPool, target);
  if (flash) tween::Scale(*flash, 1, kFlashSeconds);
  co_await Seconds(kFlashSeconds);
  GiveBack(PoolId::Particle_GoldFlash, flash);
}

void FlyCoins::Launch(Object& icon, int index, const std::shared_ptr<Flight>& flight) {
  // With a scale of 3 this is about 0.067 seconds: the icon with index 9 starts to grow after 0.6
  // seconds, and moves off 0.067 seconds after it has grown.
  const float delay = kIconDelay / singleDurationScale;
  ++flight->launched;
  icon.SetScale(0);
  tween::Scale(icon, 1, kIconGrowSeconds)
      .Eased(Ease::InBack)
      .Delayed(static_cast<float>(index) * delay)
      .Then(tween::MoveInWorld(icon, flight->target, coinMoveSpeed).Eased(ease).Delayed(delay))
      .OnComplete(*this, [this, &icon, flight] { Arrive(icon, flight); });
}

void FlyCoins::Arrive(Object& icon, const std::shared_ptr<Flight>& flight) {
  PoolExtension::SetPool(flight->pool, icon);
  if (++flight->arrived == 1) {
    rollingText();
    flight->rolling();
  }
  if (flight->arrived == flight->launched) Complete(flight);
  shakeEvents();
  flight->shake();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundId::Coins);
}

void FlyCoins::Complete(const std::shared_ptr<Flight>& flight) {
  // The flight leaves the list before its step runs, so a step that leads back here finds it gone.
  if (std::erase(owed_, flight) > 0) flight->completed();
}

void BaoKaiParticle::ReplaceTex(Sprite _sprite) {
  renderer->material().SetTexture(Material::kMainTexture, _sprite);
}

}  // namespace lw::shelter
