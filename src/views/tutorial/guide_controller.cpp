#include "views/tutorial/guide_controller.h"

#include "core/user_default.h"

namespace lw {

bool GuideController::IsFinished() {
  return UserDefault::getInstance().getBoolForKey(GameSaveKey::_PLAYER_GUIDE);
}

void GuideController::DoGuide(int /*index*/) {}

void GuideController::DoNextGuide() {}

void GuideController::HideGuide() {}

void GuideController::OnShaftUpgraded() {}

void GuideController::ShowHint(std::string_view /*text*/) {}

}  // namespace lw
