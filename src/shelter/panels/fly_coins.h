// Flies a handful of icons from a harvested floor to the top bar, with a burst, a trail and a flash.
#pragma once

#include <memory>
#include <vector>

#include "core/singleton.h"
#include "engine/anim/ease.h"
#include "engine/anim/particles.h"
#include "shelter/framework/pool_enums.h"

namespace lw::shelter {

// Positions are canvas units from the middle of the screen. A flight's completion step runs exactly once:
// when its last icon arrives, at once when the pool has none, or before the game pauses or quits.
class FlyCoins : public Singleton<FlyCoins> {
 public:
  Vec2 xRange{2, -2};  // The scatter around the start.
  Vec2 yRange{2, -2};
  int count = 10;
  float coinMoveSpeed = 0.5F;     // Seconds from the start to the target.
  float singleDurationScale = 3;  // Divides the delays between icons.
  Ease ease = Ease::InSine;
  PoolId curPoolID = PoolId::None;
  Event<> shakeEvents;  // At every arrival.
  Event<> rollingText;  // At a flight's first.
  Handle<Object> startTrans, endTrans;

  // The position at which an object is seen, through whatever camera shows it.
  static Vec3 PositionOver(const Object& object);

  void InstanceFx(PoolId _ID, Vec2 _xRange, Vec2 _yRange, float _coinMoveSpeed, float _singleDurationScale,
                  Vec3 startPosition, Vec3 endPosition, int quantity, Callback<> OnCompleted,
                  Callback<> shakeFun = {}, Callback<> rollingFun = {});
  // With the pool, scatter and speeds that the fields hold.
  void InstanceFx(Vec3 startPosition, Vec3 endPosition, int quantity, Callback<> OnCompleted,
                  Callback<> shakeFun = {}, Callback<> rollingFun = {});
  // From `startTrans` to `endTrans`.
  void InstanceFx(PoolId _ID, Vec2 _xRange, Vec2 _yRange, float _coinMoveSpeed, float _singleDurationScale,
                  int quantity, Callback<> OnCompleted);

  void OnCompletedShake() const { rollingText(); }
  void OnCompletedShake(const Callback<>& _rollingFun) const { _rollingFun(); }

 protected:
  void OnSettle() override;

 private:
  struct Flight;

  Object* Take(PoolId pool, Vec3 position);
  Object* TakeParticle(PoolId pool, PoolId flightPool, Vec3 position);
  Routine Trail(PoolId flightPool, Vec3 start, Vec3 target);
  void Launch(Object& icon, int index, const std::shared_ptr<Flight>& flight);
  void Arrive(Object& icon, const std::shared_ptr<Flight>& flight);
  void Complete(const std::shared_ptr<Flight>& flight);

  std::vector<std::shared_ptr<Flight>> owed_;  // Flights whose completion step has not run.
};

// Changes the picture of the particles on its object.
class BaoKaiParticle : public Component {
 public:
  Handle<Particles> renderer;

  void ReplaceTex(Sprite _sprite);
};

}  // namespace lw::shelter
