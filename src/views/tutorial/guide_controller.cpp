#include "views/tutorial/guide_controller.h"

#include "core/user_default.h"
#include "data/station.h"
#include "engine/platform/log.h"
#include "engine/ui/inspection.h"
#include "views/mine/main_view.h"
#include "views/tutorial/guide.h"
#include "views/tutorial/guide_dialogue.h"
#include "views/view_manager.h"

namespace lw {
namespace {

constexpr int kShaftLevelToReach = 10;
constexpr float kSecondsBetweenChecks = 0.25F;
// Longer than a window takes to open or the mine to scroll.
constexpr int kChecksBeforeGivingUp = 5;

std::optional<Station> FirstStation(EManagerType type) {
  return Station::Find(ViewBase::CurrentMine(), type, GameConst::_SHAFT_ID_BEGIN);
}

bool IsManaged(EManagerType type) {
  const std::optional<Station> station = FirstStation(type);
  return station && station->Manager();
}

// A restart repeats the steps since the last resume point; what they achieved is not asked for again.
bool IsAlreadyDone(GuideTarget target) {
  switch (target) {
    case GuideTarget::ShaftMiners:
    case GuideTarget::ShaftManager: return IsManaged(EManagerType::Shaft);
    case GuideTarget::ElevatorManager: return IsManaged(EManagerType::Elevator);
    case GuideTarget::WarehouseManager: return IsManaged(EManagerType::Warehouse);
    case GuideTarget::Hire: return ViewBase::viewManager()->GetManagerCell() != nullptr;
    case GuideTarget::UpgradeBuy: {
      const std::optional<Station> shaft = FirstStation(EManagerType::Shaft);
      return shaft && shaft->level() >= kShaftLevelToReach;
    }
    default: return false;
  }
}

}  // namespace

bool GuideController::IsFinished() {
  return UserDefault::getInstance().getBoolForKey(GameSaveKey::_PLAYER_GUIDE);
}

void GuideController::DoGuide(int index) {
  guideIndex_ = std::max(index, 0);
  leading_.Stop();
  guide->HideGuide();
  guideDialog->object().SetActive(false);
  if (guideIndex_ >= std::ssize(GuideSteps())) return Finish();

  const GuideStep& step = GuideSteps()[guideIndex_];
  if (step.resumePoint)
    UserDefault::getInstance().setIntegerForKey(GameSaveKey::_PLAYER_GUIDE_INDEX, guideIndex_);
  guide->object().SetActive(!step.dialogue);
  if (step.dialogue) return guideDialog->initContent(*step.dialogue);
  leading_ = Start(Lead(step.target));
}

void GuideController::DoNextGuide() {
  if (IsFinished()) return;
  ++guideIndex_;
  if (UserDefault::getInstance().getIntegerForKey(GameSaveKey::_PLAYER_GUIDE_INDEX) < guideIndex_) {
    DoGuide(guideIndex_);
  }
}

void GuideController::HideGuide() { guide->HideGuide(); }

void GuideController::OnShaftUpgraded() {
  if (IsFinished() || !leading_.Running()) return;
  const GuideTarget target = GuideSteps()[guideIndex_].target;
  if (target == GuideTarget::UpgradeBuy && IsAlreadyDone(target)) DoNextGuide();
}

void GuideController::ShowHint(std::string_view text) { guideDialog->initContent(text); }

void GuideController::Finish() {
  guide->object().SetActive(false);
  UserDefault::getInstance().setBoolForKey(GameSaveKey::_PLAYER_GUIDE, true);
}

// Holds the hand over the target until the player's action ends this routine by starting the next step.
Routine GuideController::Lead(GuideTarget target) {
  co_await NextFrame();  // Rows and cells that were just made get their first update.
  const Handle<Object> pointedAt = IsAlreadyDone(target) ? nullptr : guide->PointAt(target);
  for (int failedChecks = 0; pointedAt && pointedAt->active() && failedChecks < kChecksBeforeGivingUp;) {
    co_await Seconds(kSecondsBetweenChecks);
    failedChecks = pointedAt && CanBeTapped(*pointedAt) ? 0 : failedChecks + 1;
    // A drag that began on a target can carry the mine's stations out of sight.
    if (failedChecks == 1) mainView()->MoveToTop();
  }
  LogDebug("Tutorial step {} is passed over", guideIndex_);
  DoNextGuide();
}

}  // namespace lw
