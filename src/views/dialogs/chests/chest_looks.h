// The pictures and texts that belong to a chest or a card, for every view that shows one.
#pragma once

#include <string>

#include "core/numbered.h"
#include "data/config/card_info.h"
#include "data/config/chest_info.h"

namespace lw {

class Image;
class Text;

[[nodiscard]] inline std::string ChestPicture(ChestType type) { return Numbered("chest/chest_", type); }
[[nodiscard]] inline std::string CardPicture(const CardInfo& card) {
  return Numbered("chest/card_", card.id());
}
[[nodiscard]] inline std::string CardFrame(const CardInfo& card) {
  return Numbered("chest/card_bg_", card.quality());
}
[[nodiscard]] inline std::string CardLock(const CardInfo& card) {
  return Numbered("chest/card_lock_", card.quality());
}

[[nodiscard]] std::string ChestName(ChestType type);
// The closed chest, its banner, and the name that is written on that.
void ShowChest(ChestType type, Image& chest, Image& banner, Text& name);

// "X1.5"
[[nodiscard]] std::string AdditionText(const CardInfo& card);
// Spare copies out of those that the next level takes; at the top level a full bar and the spares alone.
void ShowCardProgress(const CardInfo& card, Image& bar, Text& text);

}  // namespace lw
