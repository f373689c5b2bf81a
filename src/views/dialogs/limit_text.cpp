/*
 * Writes an offer's limit line: a daily limit counts today's purchases, while other limits count
 * those ever made.
 */
#include "views/dialogs/limit_text.h"

#include "core/localize.h"
#include "engine/ui/text.h"

namespace lw {

void ShowLimit(Text& line, PurchaseLimit limit, int boughtToday, int boughtEver) {
  line.object().SetActive(limit.type != LimitType::None);
  line.SetText(Localize("Limit", limit.type == LimitType::Day ? boughtToday : boughtEver, limit.times));
}

}  // namespace lw
