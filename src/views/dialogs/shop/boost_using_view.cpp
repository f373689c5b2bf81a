/*
 * Counts down one running boost, redrawing when its second changes and destroying its own object
 * at the end.
 */
#include "views/dialogs/shop/boost_using_view.h"

#include "data/config/boost_item.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/shop/boost_looks.h"
#include "views/punch.h"

namespace lw {

void BoostUsingView::OnFirstUpdate() {
  if (boostData) icon->SetSprite(BoostPicture(*boostData));
  CountDown();
}

void BoostUsingView::CountDown() {
  if (!boostData || shownSeconds_ == boostData->lastForSecond) return;
  // Going from 39 to 99 seconds punches the row; 40 to 39 does not, nor does the first drawing.
  const bool lengthened = shownSeconds_ && boostData->lastForSecond > *shownSeconds_;
  if (lengthened) Punch(object());
  shownSeconds_ = boostData->lastForSecond;
  duration->SetText(BoostTimeLeft(*boostData));
  if (!boostData->IsRunning()) object().Destroy();
}

}  // namespace lw
