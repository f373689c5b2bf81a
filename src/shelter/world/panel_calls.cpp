#include "shelter/world/panel_calls.h"

namespace lw::shelter {

void OpenUnlockPanel(int /*floorIndex*/) {}
void OpenFloorPanel(int /*floorIndex*/) {}
void OpenRadioPanel() {}
void OpenRolePanel(std::shared_ptr<S_RoleDataNode> /*record*/) {}
void OpenFloorChoice(ObjectID /*role*/) {}

void FlyHarvest(ObjCate /*resource*/, const Object& /*from*/, const Callback<>& arrived) { arrived(); }

}  // namespace lw::shelter
