/*
 * Plays the gain of a dealt card. SetCardIDAndCount must come first, before the player's card
 * receives the copies, since they are added again here to a clone. Action then starts CountIn,
 * which uses up `_count`.
 */
#include "views/dialogs/chests/card_item_view3.h"

#include "core/localize.h"
#include "data/config/l_chest_manager.h"
#include "data/state/chest_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/anim/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/chests/chest_looks.h"
#include "views/punch.h"

namespace lw {
namespace {

constexpr float kCountInDelay = 0.2F;
constexpr float kPulseSeconds = 0.3F;

// A cost of 0 marks the top level.
int CostOf(const CardInfo& card) { return LChestManager::GetLevelUpCost(card.level, card.quality()); }

}  // namespace

void CardItemView3::SetCardIDAndCount(int id, int count) {
  _count = count;
  cardInfo.Clone(*ZGameDataMgr::_chestDataMgr().GetCardInfoByID(id));
  InitView();
}

void CardItemView3::InitView() {
  for (int index = 0; index < std::ssize(bgImg); ++index) {
    // Three copies show three frames; more copies than frames show them all.
    bgImg[index]->object().SetActive(index < _count);
    bgImg[index]->SetSprite(CardFrame(cardInfo));
  }
  countText->SetText("+" + std::to_string(_count));
  cardImg->SetSprite(CardPicture(cardInfo));
  lockImg->SetSprite(CardLock(cardInfo));
  levelUpText->SetText(Localize(cardInfo.level == 0 ? "CardNew" : "CardLevelUp"));
  ShowLevel();
  // Must follow ShowLevel, which writes the same text.
  if (CostOf(cardInfo) == 0) lvText->SetText(Localize("MaxLevel"));
  ShowCardProgress(cardInfo, *proImg, *proText);
}

void CardItemView3::ShowLevel() {
  lockImg->object().SetActive(cardInfo.level == 0);
  lvText->SetText(Localize("CardLevel", cardInfo.level));
}

void CardItemView3::Action() {
  if (cardInfo.quality() != CardQuality::Common) PlayAll(*sparkle);
  Start(CountIn());
}

Routine CardItemView3::CountIn() {
  co_await Seconds(kCountInDelay);
  const int levelBefore = cardInfo.level;
  while (_count > 0) {
    --_count;
    ++cardInfo.cardCount;
    // The cost is asked anew for each copy, as it changes with the level. With 3 copies held and a
    // cost of 4, the first new copy raises the level and leaves 0, and the second leaves 1. At the
    // top level copies just pile up.
    if (const int cost = CostOf(cardInfo); cost != 0 && cardInfo.cardCount >= cost) {
      cardInfo.cardCount -= cost;
      ++cardInfo.level;
      ShowLevel();
      levelUpImg->SetActive(true);
    }
    ShowCardProgress(cardInfo, *proImg, *proText);
    // One copy a frame makes the bar visibly fill.
    co_await NextFrame();
  }
  if (cardInfo.level > levelBefore) Punch(bgImg.front()->object(), kPulseSeconds);
}

}  // namespace lw
