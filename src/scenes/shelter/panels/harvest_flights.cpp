/*
 * Sets up the effects of a harvest: the component that runs the flights, and the pools of icons
 * and particle emitters. The component is added first because its `count` sizes the icon pools.
 * Emitter pools hold one object per flight instead.
 */
#include "scenes/shelter/panels/panel_kit.h"
#include "shelter/panels/fly_coins.h"

namespace lw::shelter {
namespace {

// Enough for two harvests at once; the pools grow when there are more.
constexpr int kFlightsAtOnce = 2;

PoolData Icons(PoolId pool, std::string_view picture, int perFlight) {
  // The lambda keeps a view of the name and not a copy, so `picture` must outlive the pool; the
  // string literals passed below do.
  const Template icon = [picture](Object& object) { object.Sized(56, 56).Add<Image>(picture); };
  return {pool, icon, perFlight * kFlightsAtOnce, true};
}

PoolData Emitters(PoolId pool, ParticleSettings settings) {
  // Pooled emitters are reused, so the effect has to start whenever its object is enabled.
  settings.playOnEnable = true;
  const Template emitter = [settings](Object& object) {
    auto& particles = object.Add<Particles>(settings);
    object.Add<BaoKaiParticle>().renderer = particles;
  };
  return {pool, emitter, kFlightsAtOnce, true};
}

}  // namespace

void AddHarvestFlights(Object& root) {
  auto& flights = root.Add<FlyCoins>();
  flights.xRange = {70, -70};
  flights.yRange = {45, -45};
  root.AddChild("pools").Add<PoolRegister>().poolData = {
      Icons(PoolId::Fx_item_food, "shelter/icon_food", flights.count),
      Icons(PoolId::Fx_item_water, "shelter/icon_water", flights.count),
      Icons(PoolId::Fx_item_elec, "shelter/icon_elec", flights.count),
      Emitters(PoolId::Particle_Boom,
               {.burst = 18, .life{0.35F, 0.5F}, .speed{220, 460}, .drag = 4, .spin = 240, .size{22, 40}}),
      Emitters(
          PoolId::Particle_Move,
          {.rate = 60, .duration = 0.5F, .life{0.15F, 0.2F}, .size{22, 32}, .endScale = 0.3F, .trail = true}),
      Emitters(PoolId::Particle_GoldFlash,
               {.burst = 12, .life{0.3F, 0.5F}, .speed{120, 260}, .drag = 3, .spin = 180, .size{16, 28}})};
}

}  // namespace lw::shelter
