/*
 * Takes one carousel page from the closed chest to the open one. Open starts a rattle tween, whose
 * completion calls ActionFinish to swap the pictures and have the chest manager open the chest.
 * StopRattling kills that tween, so a page that loses the Current role or is disabled does not
 * reach the spending step. chestType has to be set before the first update, which picks the
 * pictures and the effect from it.
 */
#include "views/dialogs/chests/chest_item_view.h"

#include <cmath>

#include "data/state/chest_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/chests/chest_looks.h"
#include "views/game_sound_manager.h"
#include "views/punch.h"

namespace lw {
namespace {

constexpr float kRattleSeconds = 0.8F;
constexpr float kRiseSeconds = 0.45F;
constexpr float kRaisedY = 270;
constexpr float kBesideAlpha = 0.3F;

std::size_t EffectOf(ChestType type) {
  if (type == ChestType::Legendary) return 2;
  return type == ChestType::Epic || type == ChestType::ADChest ? 1 : 0;
}

// It rocks ever more wildly, and crouches for the leap.
void PoseRattle(Object& chest, float progress) {
  constexpr float kRadians = 38, kDegrees = 11, kCrouch = 0.16F;
  // 38 radians make about six swings, which widen with progress. Halfway, the tilt is at most 5.5
  // degrees and the crouch 0.16 × 0.25 = 0.04, for a scale of 1.04 by 0.96. Progress 0 gives the
  // rest pose, which StopRattling relies on.
  chest.SetRotation(std::sin(progress * kRadians) * kDegrees * progress);
  const float crouch = kCrouch * progress * progress;
  chest.SetScale(Vec3(1 + crouch, 1 - crouch, 1));
}

}  // namespace

void ChestItemView::OnFirstUpdate() {
  effects.at(EffectOf(chestType))->SetActive(true);
  ShowChest(chestType, *chestImg, *chestTitleImg, *nameText);
  openImg->SetSprite(Numbered("chest/chest_open_", chestType));
  RefreshCount();
}

void ChestItemView::SetRole(Role role) {
  const bool current = role == Role::Current;
  group->interactable = current;
  // Beside gives 0.3, Current 1 and Hidden 0.
  group->alpha = role == Role::Beside ? kBesideAlpha : static_cast<float>(current);
  if (!current) StopRattling();
}

void ChestItemView::ShowCount() {
  valueText->SetText(std::to_string(ZGameDataMgr::_chestDataMgr().GetOwnCount(chestType)));
}

void ChestItemView::RefreshCount() {
  ShowCount();
  ShowOpen(false);
}

void ChestItemView::Open() {
  soundManager()->SoundChestOpen();
  // A second tap starts the rattle over instead of adding another, so the two spend one chest.
  StopRattling();
  tween::Value(*this, 0, 1, kRattleSeconds,
               [this](float progress) { PoseRattle(chestImg->object(), progress); })
      .Eased(Ease::Linear)
      .OnComplete(*this, &ChestItemView::ActionFinish);
}

void ChestItemView::ActionFinish() {
  StopRattling();
  ShowOpen(true);
  Punch(openImg->object());
  PlayAll(*burst);
  ZGameDataMgr::_chestDataMgr().OpenChest(chestType);
}

void ChestItemView::StopRattling() {
  tween::Kill(*this);
  if (chestImg) PoseRattle(chestImg->object(), 0);
}

void ChestItemView::ShowOpen(bool open) {
  openImg->object().SetActive(open);
  chestImg->object().SetActive(!open);
  closedFace->SetActive(!open);
  // The earlier move is dropped first, or two tweens could pull the stand to different heights.
  tween::Kill(*stand);
  tween::MoveY(*stand, open ? kRaisedY : 0, kRiseSeconds).Eased(open ? Ease::OutBack : Ease::OutBounce);
}

}  // namespace lw
