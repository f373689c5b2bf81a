/*
 * Makes ids: a pile gets private id 0, a singly kept object the next value of a counter in the
 * player data, which is saved after the draw.
 */
#include "shelter/store/object_id.h"

#include <fmt/format.h>

#include "shelter/save/player_data.h"
#include "shelter/store/store_house.h"

namespace lw::shelter {

ObjectID ObjectID::CreateID(int id, bool needCreateSingleID) {
  if (!needCreateSingleID || !StoreHouse::Instance().IsKeptSingly(id)) return {0, id};
  const int privateId = PlayerData::Values().MaxPrivateID++;
  PlayerData::SaveMaxPrivateID();
  return {privateId, id};
}

std::string ObjectID::ToString() const { return fmt::format("{},{}", oID, pID); }

}  // namespace lw::shelter
