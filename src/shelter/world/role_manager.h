// Spawns, recruits and finds the survivors, lines up those who wait at the door, and keeps the selected one.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>

#include "core/singleton.h"
#include "shelter/config/role_data.h"
#include "shelter/save/save_records.h"

namespace lw::shelter {

class Role;

class RoleManager : public Singleton<RoleManager> {
 public:
  // Fills an object with a template's `roleModel`: a skeleton, its animator, a `BoxCollider`, a `RoleMotion`
  // and a `RoleArrowController`.
  std::function<void(Object&, const std::string& roleModel)> buildModel;
  Handle<Object> waitBeginTrans;  // Where a recruit appears.
  Handle<Object> doorTrans;
  Vec3 doorOffset{};  // From one place of the queue to the next.
  // The weights of recruitment, and the quality that each stands for.
  std::array<float, 6> randomRate{};
  std::array<Quality, 6> qualities{};
  // Not read: each survivor glows in colours of its own.
  Color selectColor{0, 1, 0};
  Color selectDieColor{1, 0, 0};

  Vec3 curDoorPos{};  // The next free place of the queue.
  int waitIndex = 0;  // How many waited at the last line-up.
  Handle<Object> selectRole;
  ObjectID testRoleID;  // The last recruit.

  // Spawns a saved survivor; null when the store house refuses it.
  Object* CreateRole(ObjectID id, std::shared_ptr<S_RoleDataNode> dataNode);
  // Recruits a survivor, which starts the radio tower's cool-down; null when none could be made.
  Object* CreateRandomRole();
  Object* GetRole(ObjectID id) const;
  int DelRole(ObjectID /*id*/) { return 0; }

  // Moves the glow to this survivor, or to nobody.
  void SelectRole(Object* role);
  void RefreshWaitRolePos();
  // Once the floors are built: whoever has none to stand on waits at the door again.
  void QueueRolesWithoutFloor();
  // Queues every survivor for a recalculation, one a frame.
  void RefreshRoleData();

  // A random index, each as likely as its weight says.
  static int Get(std::span<const float> weights);
  const RoleData::RoleDataNode* RandomRole() const;

 protected:
  void OnCreate() override;

 private:
  void OnFrame() override;
  Role* Spawn(ObjectID id);

  std::map<ObjectID, Handle<Object>> dic_role;
  std::deque<Handle<Object>> l_refreshRole;
};

}  // namespace lw::shelter
