// Everything that the world asks of the panels above it. A scene may leave any of them out.
#pragma once

#include <memory>

#include "engine/scene/callback.h"
#include "engine/scene/object.h"
#include "shelter/save/save_records.h"

namespace lw::shelter {

void OpenUnlockPanel(int floorIndex);
void OpenFloorPanel(int floorIndex);
void OpenRadioPanel();
void OpenRolePanel(std::shared_ptr<S_RoleDataNode> record);
void OpenFloorChoice(ObjectID role);

// Flies icons of the resource from a place in the world to its counter. `arrived` runs exactly once: at once
// when there is nothing to fly with.
void FlyHarvest(ObjCate resource, const Object& from, const Callback<>& arrived);

}  // namespace lw::shelter
