/*
 * Fills in the settings for the particles of a mine's rows, miners, managers and warehouse. The
 * functions keep no state: each returns a fresh value, which a scene builder hands to a Particles
 * component. Streams set a rate, while the two blasts set a burst instead. Effects with
 * playOnEnable start along with their object, and the others are left for a view to start. Fields
 * that aren't named keep the defaults of ParticleSettings, and those that are must follow its
 * order of declaration, or the code won't compile.
 */
#include "scenes/mine/mine_effects.h"

#include "scenes/mine/mine_parts.h"

namespace lw::mine {

// The given speed is the upper limit and the slowest lump has 70% of it, so 130 gives 91 to 130.
// At 16 lumps a second that live about a third of a second, some five are in the air at once.
ParticleSettings FallingOre(MineType mine, float direction, float speed) {
  return {.sprite = Art("ore", mine),
          .rate = 16,
          .life = {0.3F, 0.36F},
          .area = {12, 4},
          .speed = {speed * 0.7F, speed},
          .direction = direction,
          .spread = 30,
          .gravity = 600,
          .spin = 240,
          .size = {16, 22},
          .endTint = {}};
}

// The direction is in degrees, with 90 straight up, so 115 leans back to the left, away from a
// rock face on the right.
ParticleSettings RockChips() {
  return {.sprite = "fx/confetti",
          .rate = 7,
          .life = {0.3F, 0.45F},
          .speed = {90, 170},
          .direction = 115,
          .spread = 70,
          .gravity = 700,
          .spin = 400,
          .size = {6, 10},
          .endTint = {},
          .palette = {Color::Hex(0xD9CFD6), Color::Hex(0xA3949E), Color::Hex(0xFFE9A0)}};
}

ParticleSettings Glints(Vec2 area, float rate) {
  return {.rate = rate,
          .area = area,
          .speed = {},
          .spin = 60,
          .size = {16, 26},
          .endScale = 0.3F,
          .playOnEnable = true};
}

ParticleSettings SkillSparks() {
  return {.rate = 10,
          .area = {60, 40},
          .speed = {50, 90},
          .spread = 10,
          .size = {14, 24},
          .color = theme::kGold,
          .playOnEnable = true};
}

ParticleSettings FuseSparks() {
  return {.rate = 30,
          .life = {0.2F, 0.45F},
          .gravity = 200,
          .size = {14, 26},
          .endScale = 0.3F,
          .color = theme::kGold,
          .endTint = Color::Hex(0xFF6030, 0.4F),
          .playOnEnable = true};
}

// Few puffs that live long: 1.2 a second for 2.4 to 3 seconds keeps about three in the air.
ParticleSettings ChimneySmoke() {
  return {.sprite = "fx/dust",
          .rate = 1.2F,
          .life = {2.4F, 3},
          .speed = {18, 24},
          .direction = 70,
          .spread = 20,
          .spin = 20,
          .size = {16, 20},
          .endScale = 2.4F,
          .color = Color().WithAlpha(0.7F),
          .playOnEnable = true};
}

// Meant to go off together with BlastStars. The drag slows the dust so that it hangs, while the
// stars fly faster and fall.
ParticleSettings BlastDust(Vec2 area) {
  return {.sprite = "fx/dust",
          .burst = 46,
          .life = {0.6F, 1.2F},
          .area = area,
          .speed = {20, 90},
          .drag = 2,
          .spin = 50,
          .size = {70, 120},
          .endScale = 1.5F,
          .color = Color::Hex(0xE6D2B8)};
}

ParticleSettings BlastStars(Vec2 area) {
  return {.sprite = "fx/star",
          .burst = 24,
          .life = {0.7F, 1.2F},
          .area = area,
          .speed = {160, 320},
          .spread = 120,
          .gravity = 500,
          .spin = 260,
          .size = {20, 36},
          .color = theme::kGold};
}

}  // namespace lw::mine
