// The pools of scene objects that the shelter reuses.
#pragma once

#include "shelter/named_enum.h"

namespace lw::shelter {

// clang-format off
LW_NAMED_ENUM(PoolId,
              None, Scroll2, Scroll1,
              FloorWater, FloorFood, FloorElec, FloorRadioTower, FloorMedicalResearch, FloorWeaponFactory,
              FloorUnlock, Elevator,
              BagScrollCell, RoleScrollCell, FloorScrollCell,
              Fx_item_coins, Fx_item_diamonds, Particle_Boom, Particle_Move, Particle_GoldFlash, Particle_Merge,
              Fx_item_elec, Fx_item_food, Fx_item_water,
              ForgeScrollCell, EmergencyScrollCell)
// clang-format on

namespace PoolEnums {
inline std::string_view GetPoolKey(PoolId id) { return id == PoolId::None ? "none" : NameOf(id); }
}  // namespace PoolEnums

}  // namespace lw::shelter
