// All the balancing data of the shelter game.
#pragma once

#include "shelter/config/buff_data.h"
#include "shelter/config/equip_data.h"
#include "shelter/config/floor_data.h"
#include "shelter/config/role_data.h"
#include "shelter/config/store_setting.h"
#include "shelter/config/unit.h"

namespace lw::shelter {

struct ShelterConfig {
  StoreSetting storeSetting;
  Unit _Unit;
  EquipData equipData;
  FloorData waterFloorData;
  FloorData foodFloorData;
  FloorData elecFloorData;
  FloorData forgeFloorData;
  UnlockFloorData unlockFloorData;
  BuffData buffData;
  RoleExp roleExpData;
  RoleName roleName;
  RoleData roleData;
  RoleExtraData roleExtraData;
  ForgeData forgeData;

  // Fills the records from the resources "Shelter/*.json". Throws an error that names the file and the entry
  // when one is missing, malformed or at odds with another.
  void ReadDataFiles();

  // None for the kinds that take no survivors.
  const FloorData* GetFloorData(FloorCate cate) const;
};

}  // namespace lw::shelter
