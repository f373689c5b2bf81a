// The particles of a mine.
#pragma once

#include "data/mine_type.h"
#include "engine/anim/particles.h"

namespace lw::mine {

// Lumps that are thrown toward `direction` and drop, for as long as the stream plays.
ParticleSettings FallingOre(MineType mine, float direction, float speed);
// Stone that flies back from a pick.
ParticleSettings RockChips();
// Glints that come and go within an area.
ParticleSettings Glints(Vec2 area, float rate);
// Rise around a manager whose skill runs.
ParticleSettings SkillSparks();
ParticleSettings FuseSparks();
ParticleSettings ChimneySmoke();
// The two halves of the blast that opens a tunnel of this size.
ParticleSettings BlastDust(Vec2 area);
ParticleSettings BlastStars(Vec2 area);

}  // namespace lw::mine
