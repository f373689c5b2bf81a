/*
 * Counts the waiting survivors without a floor each late frame, and replaces the sign when that
 * number changes.
 */
#include "shelter/world/queue_sign.h"

#include "shelter/application_manager.h"
#include "shelter/world/role_manager.h"

namespace lw::shelter {

void QueueSign::OnLateFrame() {
  int waiting = 0;
  ObjectID first;
  for (const auto& record : Hub().s_roleData.l_roleData) {
    if (record->roleState != RoleState::Wait || record->indexRoleInFloor != S_RoleDataNode::kNoFloor)
      continue;
    // The first match is taken unconditionally, because a default id is no candidate to compare
    // with.
    if (waiting++ == 0 || record->roleID < first) first = record->roleID;
  }
  if (std::exchange(shownWaiting_, waiting) == waiting) return;

  if (sign_) sign_->Destroy();
  if (Object* survivor = RoleManager::Instance()->GetRole(first)) sign_ = build_(*survivor, waiting);
}

}  // namespace lw::shelter
