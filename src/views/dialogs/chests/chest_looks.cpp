/*
 * Turns chest types and cards into sprites and texts, so that the views which show them agree.
 * Sprite paths and name keys are built with Numbered, and a card's figures are looked up in
 * LChestManager by level and quality.
 */
#include "views/dialogs/chests/chest_looks.h"

#include <fmt/core.h>

#include "core/localize.h"
#include "core/text_utils.h"
#include "data/config/l_chest_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lw {

std::string ChestName(ChestType type) { return Localize(Numbered("ChestName", type)); }

void ShowChest(ChestType type, Image& chest, Image& banner, Text& name) {
  chest.SetSprite(ChestPicture(type));
  banner.SetSprite(Numbered("chest/chest_title_", type));
  name.SetText(ChestName(type));
}

std::string AdditionText(const CardInfo& card) {
  return "X" + FormatNumber(LChestManager::GetAddition(card.level, card.quality()));
}

void ShowCardProgress(const CardInfo& card, Image& bar, Text& text) {
  const int cost = LChestManager::GetLevelUpCost(card.level, card.quality());
  bar.SetSprite(Numbered("chest/card_progress_", card.quality()));
  // A cost of 0 marks the top level and must not reach the division. Otherwise 3 copies towards a
  // cost of 12 fill 0.25 of the bar and read 3/12; without the casts the quotient would be cut to
  // 0.
  bar.fillAmount = cost == 0 ? 1 : static_cast<float>(card.cardCount) / static_cast<float>(cost);
  text.SetText(cost == 0 ? std::to_string(card.cardCount) : fmt::format("{}/{}", card.cardCount, cost));
}

}  // namespace lw
