// Spawns, recruits and finds the survivors.
#pragma once

#include <memory>

#include "core/singleton.h"
#include "engine/scene/object.h"
#include "shelter/save/save_records.h"

namespace lw::shelter {

class RoleManager : public Singleton<RoleManager> {
 public:
  // Spawns a saved survivor; null when the store house refuses it.
  Object* CreateRole(ObjectID /*id*/, std::shared_ptr<S_RoleDataNode> /*dataNode*/) { return nullptr; }
  // Queues every survivor for a recalculation.
  void RefreshRoleData() {}
};

}  // namespace lw::shelter
