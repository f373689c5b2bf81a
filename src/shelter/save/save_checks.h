// Whether a record that was read from a file can be played with the hub's configuration. Each check throws a
// `FormatError` that says why not, so that the rest of the game can trust the records.
#pragma once

#include <limits>

#include "shelter/save/save_records.h"

namespace lw::shelter {

// Leaves the private-id counter room to go on.
inline constexpr int kLargestPrivateId = std::numeric_limits<int>::max() / 2;

void CheckUsable(const S_ShelterData& shelter);
void CheckUsable(const S_RoleData& roles);
void CheckUsable(const S_StoreHouseData& store);
void CheckUsable(const S_BuffData& buffs);
void CheckUsable(const S_ForgeData& forge);

}  // namespace lw::shelter
