/*
 * Plays the announcement of a gained chest: it drops in, waits for a tap, then shrinks while
 * flying to its target. chestType and count are read on enabling and must be set before. Click
 * hides the background, which ends AwaitsTap, and the end of the flight switches the whole view
 * off.
 */
#include "views/dialogs/chests/gain_chest_view.h"

#include "core/localize.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/chests/chest_looks.h"
#include "views/game_sound_manager.h"
#include "views/punch.h"

namespace lw {
namespace {

constexpr float kDropHeight = 320;
constexpr float kDropSeconds = 0.6F;
constexpr float kFlightSeconds = 1;
constexpr float kDoubleTapSeconds = 0.4F;

}  // namespace

void GainChestView::OnEnable() {
  soundManager()->SoundChestGain();
  bgGO->SetActive(true);
  shield->SetActive(true);
  ShowChest(chestType, *chestImg, *typeImg, *titleText);
  desText->SetText(Localize("GainChestDes", count, ChestName(chestType)));
  Object& chest = chestImg->object();
  // The last flight left the picture at scale 0 and at the target, so both are reset.
  chest.SetScale(1);
  chest.SetPosition(0, kDropHeight);
  tween::MoveY(chest, 0, kDropSeconds).Eased(Ease::OutBounce);
}

// A flight that was cut short must not close the next announcement.
void GainChestView::OnDisable() { tween::KillWithin(object()); }

void GainChestView::Click() {
  soundManager()->SoundChestGet();
  bgGO->SetActive(false);
  Start(LowerShield());
  Object& chest = chestImg->object();
  // Finishes a drop still in progress, which would otherwise go on moving the chest against the
  // flight.
  tween::Complete(chest);
  tween::Scale(chest, 0, kFlightSeconds).Eased(Ease::InQuad);
  tween::MoveInWorld(chest, target->WorldPosition(), kFlightSeconds).OnComplete(*this, [this] {
    object().SetActive(false);
    Punch(*chestBtn);
  });
}

Routine GainChestView::LowerShield() {
  co_await Seconds(kDoubleTapSeconds);
  shield->SetActive(false);
}

}  // namespace lw
